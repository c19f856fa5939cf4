#pragma once

#include "MirrorPair.h"

#include <memory>

namespace glimmox::bench {

// Two stock line edits in a frameless window of the program's size, either wired the plain way
// (textChanged, reverse, setText) or not at all.
class StockPair : public MirrorPair {
  public:
    enum class Wiring { Mirrored, Unwired };

    explicit StockPair(Wiring wiring);
    ~StockPair() override;

    QWidget* window() const override { return window_.get(); }
    QLineEdit* input() const override { return input_; }
    QLineEdit* output() const override { return output_; }

  private:
    std::unique_ptr<QWidget> window_;
    QLineEdit* input_;
    QLineEdit* output_;
};

} // namespace glimmox::bench
