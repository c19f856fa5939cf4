/*
 * Builds a frameless window holding two QLineEdits, the upper one for typing and the lower one
 * read-only. When mirrored, each textChanged of the upper box writes the reversed text to the
 * lower one before the signal returns; unwired, typing leaves the lower box alone.
 */
#include "StockPair.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace glimmox::bench {

namespace {

// The program's window and boxes at 96 dpi, in pixels.
constexpr QSize kWindowSize(269, 106);
constexpr QRect kInputPlace(34, 30, 201, 21);
constexpr QRect kOutputPlace(34, 54, 201, 21);

QString reversed(const QString& text)
{
    // The storage starts unset and reverse_copy then fills all size() units: "abc" gives "cba",
    // while a surrogate pair comes out with its halves swapped.
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), result.begin());
    return result;
}

} // namespace

StockPair::StockPair(Wiring wiring)
    : window_(std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)),
      input_(new QLineEdit(window_.get())), output_(new QLineEdit(window_.get()))
{
    window_->setFixedSize(kWindowSize);
    input_->setGeometry(kInputPlace);
    output_->setGeometry(kOutputPlace);
    output_->setReadOnly(true);
    // As long as the program's boxes take.
    input_->setMaxLength(std::numeric_limits<int>::max());
    // Without this, QLineEdit would cut the text at its default of 32767 characters.
    output_->setMaxLength(std::numeric_limits<int>::max());
    QLineEdit* output = output_;
    if (wiring == Wiring::Mirrored)
        QObject::connect(input_, &QLineEdit::textChanged,
                         [output](const QString& text) { output->setText(reversed(text)); });
    input_->setFocus();
    window_->show();
}

StockPair::~StockPair() = default;

} // namespace glimmox::bench
