#pragma once

#include <QObject>

namespace glimmox::bench {

// Counts the paint events a widget receives while this lives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject* watched);
    ~PaintCounter() override;
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* watched_;
    int count_ = 0;
};

} // namespace glimmox::bench
