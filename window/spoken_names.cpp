// The naming: every control's spoken name from its row, kept following the names typed.
#include "window/spoken_names.h"

#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>

#include "layout/speech.h"
#include "window/announcer.h"
#include "window/sheet_controls.h"
#include "window/sheet_text.h"
#include "window/spin.h"

namespace tovrane {

TSpokenSheet::TSpokenSheet(QWidget& window, const TSheetControls& sheet,
                           const std::array<QWidget*, kControlCount>& controls)
    : window_(window), sheet_(sheet), controls_(controls) {
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        Build();
}

TSpokenSheet::~TSpokenSheet() {
    QAccessible::removeActivationObserver(this);
}

void TSpokenSheet::accessibilityActiveChanged(bool active) {
    if (active)
        Build();
}

void TSpokenSheet::Build() {
    if (announcer_ != nullptr)
        return;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control& row = Controls()[i];
        // A caption labels its field, for a screen reader to say them together, unless the
        // field's name follows a name typed: the field's own name then says all the caption
        // does, and a screen reader may keep a label as it first read it (Orca 48 keeps it as
        // long as the field lives), and say "Enemy Stamina Orc Stamina" once the enemy is
        // named "Orc".
        if (!row.caption.empty() && !row.speech_over) {
            auto* caption = qobject_cast<QLabel*>(controls_[RowOf(row.caption)]);
            caption->setBuddy(controls_[i]);
        }
        if (!row.speech.empty() && !row.speech_over)
            Name(i, WidgetText(SpokenName(i, sheet_)));
        if (auto* spin = qobject_cast<TSpin*>(controls_[i])) {
            // A spin's number changes with its field's text.
            QObject::connect(&spin->Field(), &QLineEdit::textChanged, spin, [spin] {
                QAccessibleValueChangeEvent changed(spin, spin->Value());
                QAccessible::updateAccessibility(&changed);
            });
        }
    }
    for (const Control& row : Controls()) {
        if (row.kind != Kind::Name)
            continue;
        const Field name = *row.field;
        Rename(name);
        auto* edit = qobject_cast<QLineEdit*>(sheet_.ControlOf(name));
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, name] { Rename(name); });
    }
    announcer_ = std::make_unique<TAnnouncer>(window_);
}

void TSpokenSheet::Name(std::size_t row, const QString& words) {
    controls_[row]->setAccessibleName(words);
    if (const std::string_view caption = Controls()[row].caption; !caption.empty())
        controls_[RowOf(caption)]->setAccessibleName(words);
}

void TSpokenSheet::Rename(Field name) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control& row = Controls()[i];
        if (row.speech_over != name)
            continue;
        Name(i, WidgetText(SpokenName(i, sheet_)));
        // The field's spin goes by the field's name: tell that it changed too.
        if (!row.field)
            continue;
        for (std::size_t j = 0; j < kControlCount; ++j) {
            if (Controls()[j].steps == row.field) {
                QAccessibleEvent renamed(controls_[j], QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }
}

void TSpokenSheet::Announce(const std::vector<Field>& written) {
    if (announcer_ != nullptr)
        announcer_->Say(WidgetText(AnnouncedWords(written, sheet_)));
}

} // namespace tovrane
