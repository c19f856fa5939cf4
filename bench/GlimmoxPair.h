#pragma once

#include "MirrorPair.h"

#include <memory>

namespace glimmox::qt {
class QtForm;
}

namespace glimmox::bench {

// The program's own window, built from its definition and loaded as at start-up.
class GlimmoxPair : public MirrorPair {
  public:
    GlimmoxPair();
    ~GlimmoxPair() override;

    QWidget* window() const override;
    QLineEdit* input() const override;
    QLineEdit* output() const override;
    bool noticeShown() const;

  private:
    std::unique_ptr<qt::QtForm> form_;
};

} // namespace glimmox::bench
