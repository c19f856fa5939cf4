/*
 * Checks which handler an EventDispatcher runs for a control and event, and what becomes of an
 * exception the handler throws. The tests change the InputBox text between values that make its
 * bound handler fail and values that let it through, then read the notice and the message. In
 * these tests raise returns true where the notice changes and false where it stays as it was.
 */
#include "platform/EventDispatcher.h"
#include "platform/TranslatableError.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace glimmox {
namespace {

// Shared by the whole file and not reset between tests, so a test that reads it sets it to zero
// first.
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

// Has two bases so that one throw carries both the what() text, which becomes the notice, and a
// Message reached through TranslatableError. The number 7 lets a test see that the value arrives
// along with the id.
class TranslatableTooLong : public std::overflow_error, public TranslatableError {
  public:
    TranslatableTooLong() : std::overflow_error("too long, said") {}
    Message message() const noexcept override { return {MessageId::TooLongToMirror, 7}; }
};

// Fails with a message of the catalogue while the input box holds "said".
void failsWithAMessage(WindowingServices& services, const MouseArgs&)
{
    if (services.text(Name::InputBox) == u"said")
        throw TranslatableTooLong();
    // A text other than "said" falls through to the plain failure, so one binding can give an
    // error with a message, an error without one, or no error.
    failsOnBad(services, {});
}

class EventDispatcherTest : public ::testing::Test {
  protected:
    testing::RecordingServices services;
    EventDispatcher dispatcher{
        {{Name::InputBox, Event::Change, failsOnBad}, {Name::OutputBox, Event::Click, counts}}};
};

TEST_F(EventDispatcherTest, RunsOnlyBoundHandlers)
{
    calls = 0;
    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Click, services));
    // OutputBox is bound for Click but not for Change, and Min is not bound at all, so the count
    // has to stay at the 1 the first raise gave.
    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.raise(Name::Min, Event::MouseDown, services));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher.notice());
}

TEST_F(EventDispatcherTest, AnErrorBecomesTheNoticeUntilTheSameEventGoesThrough)
{
    services.texts[Name::InputBox] = u"bad";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long");

    // This handler succeeds, yet the notice belongs to the Change event of InputBox and only that
    // event going through may clear it.
    EXPECT_FALSE(dispatcher.raise(Name::OutputBox, Event::Click, services))
        << "another event leaves the notice up";
    EXPECT_FALSE(dispatcher.raise(Name::InputBox, Event::Change, services))
        << "the same error again changes nothing";
    EXPECT_EQ(dispatcher.notice(), "too long");

    services.texts[Name::InputBox] = u"good";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.notice());
}

TEST(EventDispatcherMessage, AnErrorThatNamesAMessageGivesItBesideItsNotice)
{
    testing::RecordingServices services;
    EventDispatcher dispatcher{{{Name::InputBox, Event::Change, failsWithAMessage}}};
    services.texts[Name::InputBox] = u"said";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long, said");
    EXPECT_EQ(dispatcher.message(), (Message{MessageId::TooLongToMirror, 7}));

    // Goes from one failure straight to another: the notice is replaced, and the message of the
    // first error must not outlive it.
    services.texts[Name::InputBox] = u"bad";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_EQ(dispatcher.notice(), "too long");
    EXPECT_FALSE(dispatcher.message()) << "a plain error names no message";

    // Puts the message back first, as the plain error above had already dropped it and the last
    // check would otherwise prove nothing.
    services.texts[Name::InputBox] = u"said";
    dispatcher.raise(Name::InputBox, Event::Change, services);
    services.texts[Name::InputBox] = u"good";
    EXPECT_TRUE(dispatcher.raise(Name::InputBox, Event::Change, services));
    EXPECT_FALSE(dispatcher.message()) << "the message goes with the notice";
}

} // namespace
} // namespace glimmox
