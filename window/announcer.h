#pragma once

// The announcer: what a screen reader hears after each press, the words for what the press
// wrote.

#include <vector>

#include <QString>
#include <QWidget>

#include "sheet/sheet.h"

namespace tovrane {

class TSheetControls;

// A notification a screen reader speaks whenever it is shown. It takes no focus, lets
// clicks through, paints nothing and sits behind the scroll area: nothing a sighted player
// would notice.
class TAnnouncer final : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget& window);

    // Says `words`, the same words again included.
    void Say(const QString& words);
};

// The words for a press that wrote `written`, the fields in the order it first wrote each:
// for each, a status text (after the label's spoken name where the table says the text
// alone would not say whose it is) or a field's spoken name and its new text, joined by
// ", "; "No change" when the press wrote nothing to say.
QString AnnouncedWords(const std::vector<Field>& written, const TSheetControls& sheet);

} // namespace tovrane
