/*
 * A tooltip-coloured label that stays hidden until it is given words.
 */
#include "NoticeLabel.h"

#include "accessibility/AccessibleNotice.h"

namespace glimmox::qt {

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, or it would appear along with its parent.
    hide();
}

void NoticeLabel::tell(const QString& words)
{
    // Worked out first, since setText and show would make both tests false.
    const bool news = isHidden() || words != text();
    setText(words);
    show();
    if (news)
        AccessibleNotice::announce(this);
}

} // namespace glimmox::qt
