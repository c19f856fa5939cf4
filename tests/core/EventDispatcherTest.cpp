/*
 * Raises events on a dispatcher with small handlers that count or throw, and follows the notice it
 * keeps. An exception from a handler becomes the notice, with a saying beside it if the error
 * carries one, and the same event has to succeed before both go away. The value raise returns
 * tells whether the notice changed, not whether a handler ran.
 */
#include "platform/EventDispatcher.h"
#include "platform/Spoken.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace glimmox {
namespace {

// Lives at file scope because the bound handlers are plain functions without state of their own; a
// test that reads it must reset it first.
int calls = 0;

void counts(WindowingServices&, const MouseArgs&)
{
    ++calls;
}

// Fails while the input box holds "bad", as the mirror does while a text is too long.
void failsOnBad(WindowingServices& services, const MouseArgs&)
{
    if (services.text(Name::InputBox) == u"bad")
        throw std::overflow_error("too long");
}

// Both bases are needed: the standard one supplies the message for notice, Spoken the phrase and
// number for saying.
class SaidTooLong : public std::overflow_error, public Spoken {
  public:
    SaidTooLong() : std::overflow_error("too long, said") {}
    Saying saying() const noexcept override { return {Phrase::TooLongToMirror, 7}; }
};

// Fails with a phrase of the catalogue while the input box holds "said".
void failsSaying(WindowingServices& services, const MouseArgs&)
{
    if (services.text(Name::InputBox) == u"said")
        throw SaidTooLong();
    // Falling through to the plain failure lets one binding produce both kinds of error, depending
    // on the text.
    failsOnBad(services, {});
}

class EventDispatcherTest : public ::testing::Test {
  protected:
    testing::RecordingServices services;
    // One binding that can fail and one that cannot; other pairs of name and event are unbound.
    EventDispatcher dispatcher{
        {{Name::InputBox, Event::Change, failsOnBad}, {Name::OutputBox, Event::Click, counts}}};
};

TEST_F(EventDispatcherTest, RunsOnlyBoundHandlers)
{
    calls = 0;
    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Click, services));
    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.raise(Name::Min, Event::MouseDown, services));
    // All three calls above returned false, so only this count shows that the bound one ran.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher.notice());
}

TEST_F(EventDispatcherTest, AnErrorBecomesTheNoticeUntilTheSameEventGoesThrough)
{
    services.texts[Name::InputBox] = u"bad";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long");

    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Click, services))
        << "another event leaves the notice up";
    EXPECT_FALSE(dispatcher.raise(Name::InputBox, Event::Change, services))
        << "the same error again changes nothing";
    EXPECT_EQ(dispatcher.notice(), "too long");

    services.texts[Name::InputBox] = u"good";
    // Clearing the notice is a change as well, hence true.
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.notice());
}

TEST(EventDispatcherSaying, AnErrorThatNamesAPhraseGivesItBesideItsMessage)
{
    testing::RecordingServices services;
    EventDispatcher dispatcher{{{Name::InputBox, Event::Change, failsSaying}}};
    services.texts[Name::InputBox] = u"said";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long, said");
    EXPECT_EQ(dispatcher.saying(), (Saying{Phrase::TooLongToMirror, 7}));

    // Goes straight from one error to another without a success between, so the old phrase has to
    // be dropped by the new failure itself.
    services.texts[Name::InputBox] = u"bad";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long");
    EXPECT_FALSE(dispatcher.saying()) << "a plain error names no phrase";

    // Puts the phrase back, so that the success below has something to clear.
    services.texts[Name::InputBox] = u"said";
    dispatcher.raise(Name::InputBox, Event::Change, services);
    services.texts[Name::InputBox] = u"good";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.saying()) << "the phrase goes with the notice";
}

} // namespace
} // namespace glimmox
