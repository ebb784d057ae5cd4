// The naming: every control's spoken name from its row, kept following the names typed.
#include "window/spoken_names.h"

#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>

#include "window/announcer.h"
#include "window/form_tovrane.h"
#include "window/sheet_text.h"
#include "window/spin.h"

namespace tovrane {

TSpokenSheet::TSpokenSheet(TFormTovrane& form) : form_(form) {
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        Build();
}

TSpokenSheet::~TSpokenSheet() {
    QAccessible::removeActivationObserver(this);
}

QWidget* TSpokenSheet::Announcer() const {
    return announcer_;
}

void TSpokenSheet::accessibilityActiveChanged(bool active) {
    if (active)
        Build();
}

void TSpokenSheet::Build() {
    if (announcer_ != nullptr)
        return;
    const auto& widgets = form_.ControlWidgets();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control& row = Controls()[i];
        if (!row.caption.empty()) {
            auto* caption = qobject_cast<QLabel*>(widgets[RowOf(row.caption)]);
            caption->setBuddy(widgets[i]);
        }
        if (!row.speech.empty() && !row.speech_over)
            Name(i, WidgetText(row.speech));
        if (auto* spin = qobject_cast<TSpin*>(widgets[i])) {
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
        auto* edit = qobject_cast<QLineEdit*>(form_.ControlOf(name));
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, name] { Rename(name); });
    }
    announcer_ = new TAnnouncer(form_);
}

void TSpokenSheet::Name(std::size_t row, const QString& words) {
    const auto& widgets = form_.ControlWidgets();
    widgets[row]->setAccessibleName(words);
    if (const std::string_view caption = Controls()[row].caption; !caption.empty())
        widgets[RowOf(caption)]->setAccessibleName(words);
}

void TSpokenSheet::Rename(Field name) {
    const Control& name_row = Controls()[RowOf(name)];
    const auto* edit = qobject_cast<const QLineEdit*>(form_.ControlOf(name));
    // A name typed is said as typed, less a trailing colon ("Gold :" is "Gold"); the
    // starting text may be said in other words ("The Enemy" is "Enemy" in "Enemy Stamina"),
    // and a blank name gives way to words that still tell the controls apart.
    QString said = edit->text().trimmed();
    while (said.endsWith(QLatin1Char(':')))
        said = said.chopped(1).trimmed();
    if (said.isEmpty())
        said = WidgetText(name_row.said_blank);
    else if (!name_row.said_at_start.empty() && edit->text() == WidgetText(Info(name).start))
        said = WidgetText(name_row.said_at_start);

    const auto& widgets = form_.ControlWidgets();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control& row = Controls()[i];
        if (row.speech_over != name)
            continue;
        Name(i, WidgetText(row.speech).arg(said));
        // The field's spin goes by the field's name: tell that it changed too.
        if (!row.field)
            continue;
        for (std::size_t j = 0; j < kControlCount; ++j) {
            if (Controls()[j].steps == row.field) {
                QAccessibleEvent renamed(widgets[j], QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }
}

void TSpokenSheet::Announce(const std::vector<Field>& written) {
    if (announcer_ != nullptr)
        announcer_->Say(AnnouncedWords(written, form_));
}

} // namespace tovrane
