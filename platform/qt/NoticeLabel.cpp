/*
 * Sets up a notice that starts hidden, lets mouse events through to what lies beneath and wears
 * tooltip colours.
 */
#include "NoticeLabel.h"

namespace glimmox::qt {

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

} // namespace glimmox::qt
