/*
 * Carries input text reversed into the output box and selects that output on a click.
 */
#include "MirrorHandlers.h"

#include "ReverseText.h"
#include "platform/WindowingServices.h"

namespace glimmox {

void InputBoxChange(WindowingServices& services, const MouseArgs&)
{
    // A text over 32767 units makes ReverseText throw before setText runs, so OutputBox keeps its
    // previous text.
    services.setText(Name::OutputBox, ReverseText(services.text(Name::InputBox)));
}

void OutputBoxClick(WindowingServices& services, const MouseArgs&)
{
    services.setSelStart(Name::OutputBox, 0);
    const auto length = services.text(Name::OutputBox).size();
    services.setSelLength(Name::OutputBox, static_cast<std::int32_t>(length));
}

} // namespace glimmox
