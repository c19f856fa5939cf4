/*
 * Wraps the real form so that the benchmarks can drive it through the same interface as the stock
 * boxes.
 */
#include "GlimmoxPair.h"

#include "app/MainWinDefinition.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForm.h"

#include <QLineEdit>

namespace glimmox::bench {

GlimmoxPair::GlimmoxPair() : form_(std::make_unique<qt::QtForm>(MainWinDefinition()))
{
    // Raising Load runs MainWinLoad, which also shows the window.
    form_->raise(Name::MainWin, Event::Load);
}

// Defined here because the header only forward-declares QtForm, and unique_ptr needs the whole
// type to delete it.
GlimmoxPair::~GlimmoxPair() = default;

QWidget* GlimmoxPair::window() const
{
    return form_->window();
}

QLineEdit* GlimmoxPair::input() const
{
    return qobject_cast<QLineEdit*>(form_->control(Name::InputBox));
}

QLineEdit* GlimmoxPair::output() const
{
    return qobject_cast<QLineEdit*>(form_->control(Name::OutputBox));
}

bool GlimmoxPair::noticeShown() const
{
    return form_->window()->noticeShown();
}

} // namespace glimmox::bench
