#pragma once

// The announcer: what a screen reader hears after each press, the words for what the press
// wrote.

#include <vector>

#include <QString>
#include <QWidget>

#include "sheet/sheet.h"

namespace tovrane {

class TSheetControls;

// Says words to a screen reader on behalf of a window. On a desktop (announcer_desktop.cpp):
// as an announcement where Qt has them (Qt 6.8), otherwise through a notification made shown
// anew for each. In a browser (announcer_web.cpp), whose Qt has no announcements: in the
// page's live region.
class TAnnouncer {
  public:
    explicit TAnnouncer(QWidget& window);

    // Says `words`, the same words again included.
    void Say(const QString& words);

  private:
    [[maybe_unused]] QWidget& window_;           // unused in a browser, whose region is the page's
    [[maybe_unused]] QWidget* notice_ = nullptr; // the notification, on a desktop before Qt 6.8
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

// The words for a press that wrote `written`, the fields in the order it first wrote each:
// for each, a status text (after the label's spoken name where the table says the text
// alone would not say whose it is) or a field's spoken name and its new text, joined by
// ", "; "No change" when the press wrote nothing to say.
QString AnnouncedWords(const std::vector<Field>& written, const TSheetControls& sheet);

} // namespace tovrane
