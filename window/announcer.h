#pragma once

// The announcer: how the words said after each press (layout/speech.h, AnnouncedWords)
// reach a screen reader.

#include <QString>
#include <QWidget>

namespace tovrane {

// Says words to a screen reader on behalf of a window: as an announcement where Qt has them
// (Qt 6.8), otherwise through a notification made shown anew for each.
class TAnnouncer {
  public:
    explicit TAnnouncer(QWidget& window);

    // Says `words`, the same words again included.
    void Say(const QString& words);

  private:
    QWidget& window_;
    [[maybe_unused]] QWidget* notice_ = nullptr; // the notification, before Qt 6.8
};

// The notification through which a screen reader hears words before Qt 6.8, spoken as it
// becomes shown. It takes no focus, lets clicks through, paints nothing and sits behind the
// scroll area: nothing a sighted player would notice. It stays hidden until there is
// something to say, so the window's own showing says nothing.
class TNotice final : public QWidget {
    Q_OBJECT

  public:
    explicit TNotice(QWidget& window);
};

} // namespace tovrane
