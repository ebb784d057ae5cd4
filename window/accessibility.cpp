#include "window/accessibility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "sheet/number_text.h"
#include "window/controls.h"
#include "window/form_tovrane.h"
#include "window/spin.h"

namespace tovrane {

namespace {

using enum Field;

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a name field's text stands in other controls' names. A name the player typed is
// said as typed, less a trailing colon ("Gold :" is "Gold"). While a field still holds its
// starting text, some names say it better in other words ("The Enemy" is "Enemy" in
// "Enemy Stamina"); a blank name gives way to words that still tell the controls apart.
struct NameWords {
    Field name;
    std::string_view at_start; // empty: the starting text itself
    std::string_view blank;
};

constexpr std::array kNameWords{
    NameWords{ELabelAdition, "additional attribute", "additional attribute"},
    NameWords{ELableEnemy, "Enemy", "Enemy"},
    NameWords{ELableEnemy2, "Side enemy", "Side enemy"},
    NameWords{ELabelAditStat1, {}, "Counter 1"},
    NameWords{ELabelAditStat2, {}, "Counter 2"},
    NameWords{ELabelAditStat3, {}, "Counter 3"},
};

struct NameUse {
    Field name;
    std::string_view control;
    std::string_view words; // %1 is the name
};

constexpr std::array kNameUses{
    NameUse{ELabelAdition, "EditAdit", "Initial %1"},
    NameUse{ELabelAdition, "EditCurAdit", "Current %1"},
    NameUse{ELabelAdition, "BtnR4", "Restore %1"},
    NameUse{ELableEnemy, "EditESkill", "%1 Skill"},
    NameUse{ELableEnemy, "EditEStam", "%1 Stamina"},
    NameUse{ELableEnemy, "LabelEAS", "%1's attack strength"},
    NameUse{ELableEnemy2, "EditESkill2", "%1 Skill"},
    NameUse{ELableEnemy2, "LabelEAS2", "%1's attack strength"},
    NameUse{ELabelAditStat1, "EditAditStat1", "%1"},
    NameUse{ELabelAditStat2, "EditAditStat2", "%1"},
    NameUse{ELabelAditStat3, "EditAditStat3", "%1"},
};

// The results whose text is a number: "17" or "= 7" alone does not say whose it is, so it
// is announced after the label's name. A sentence ("You won !") is announced alone.
constexpr std::array kSaidWithName{LabelYAS, LabelEAS, LabelEAS2, LabelSumDie};

bool SaidWithName(Field field) {
    return std::find(kSaidWithName.begin(), kSaidWithName.end(), field) != kSaidWithName.end();
}

// A label that shows a status text of the sheet.
bool IsResult(const QLabel& label) {
    return std::any_of(Fields().begin(), Fields().end(), [&label](const FieldInfo& info) {
        return info.kind == FieldKind::Status && label.objectName() == Latin1(info.name);
    });
}

// Fixed captions beside the field they caption. A screen reader says a field by its
// caption when it has one, so a caption takes its field's name ("Skill :" over the enemy's
// Skill is "Enemy Skill", not the same words as the side enemy's).
struct Caption {
    std::string_view label;
    std::string_view field;
};

constexpr std::array kCaptions{
    Caption{"LabelESkill", "EditESkill"},   Caption{"LabelESkill2", "EditESkill2"},
    Caption{"LabelEStam", "EditEStam"},     Caption{"LabelASMod", "EditASMod"},
    Caption{"LabelEDmg", "EditEDmg"},       Caption{"LabelYDmg", "EditYDmg"},
    Caption{"LabelProvAdd", "EditProvAdd"},
};

// Says what a press wrote whenever it is shown. It takes no focus, lets clicks through,
// paints nothing and sits behind the scroll area: nothing a sighted player would notice.
class TAnnouncer final : public QWidget {
  public:
    explicit TAnnouncer(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        lower();
    }
};

std::int32_t SpinValue(const TSpin& spin) {
    return std::clamp(ReadNumber(spin.Field().text().toStdString()), spin.Minimum(),
                      spin.Maximum());
}

// A spin's number is the one its field reads, kept within the spin's limits; its name is
// its field's, and its actions are the clicks on its arrows.
class TAccessibleSpin final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TAccessibleSpin(TSpin& spin)
        : QAccessibleWidget(&spin, QAccessible::SpinBox), spin_(spin) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Name:
            return spin_.Field().accessibleName();
        case QAccessible::Value:
            return QString::number(SpinValue(spin_));
        default:
            return QAccessibleWidget::text(type);
        }
    }

    QVariant currentValue() const override { return SpinValue(spin_); }
    QVariant maximumValue() const override { return spin_.Maximum(); }
    QVariant minimumValue() const override { return spin_.Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Writes the number into the field as the arrows would leave it: within the limits,
    // and only when the field does not read that number already.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || std::isnan(wanted))
            return;
        const double within = std::clamp(wanted, static_cast<double>(spin_.Minimum()),
                                         static_cast<double>(spin_.Maximum()));
        const auto number = static_cast<std::int32_t>(std::lround(within));
        QLineEdit& field = spin_.Field();
        if (ReadNumber(field.text().toStdString()) == number)
            return;
        field.setText(QString::fromStdString(WriteNumber(number)));
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::increaseAction(),
                QAccessibleActionInterface::decreaseAction()};
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::increaseAction())
            spin_.StepBy(1);
        else if (action == QAccessibleActionInterface::decreaseAction())
            spin_.StepBy(-1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    TSpin& spin_;
};

// A result label: its name says what it is, its value is the text it shows.
class TAccessibleResult final : public QAccessibleWidget {
  public:
    explicit TAccessibleResult(QLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText), label_(label) {}

    QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Name:
            return label_.accessibleName();
        case QAccessible::Value:
        case QAccessible::Description:
            return label_.text();
        default:
            return QAccessibleWidget::text(type);
        }
    }

    // A result not yet shown is not there to be read.
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        if (label_.text().isEmpty())
            shown.invisible = true;
        return shown;
    }

  private:
    QLabel& label_;
};

// Names a control, and the caption that labels it the same.
void Name(QWidget& control, const QString& words) {
    control.setAccessibleName(words);
    for (const Caption& caption : kCaptions) {
        if (control.objectName() != Latin1(caption.field))
            continue;
        if (auto* label = control.parentWidget()->findChild<QLabel*>(Latin1(caption.label)))
            label->setAccessibleName(words);
    }
}

QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* spin = dynamic_cast<TSpin*>(widget))
        return new TAccessibleSpin(*spin);
    if (dynamic_cast<TAnnouncer*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // A plain frame is one of the panels: a group of controls, not a window.
    if (widget->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && IsResult(*label))
        return new TAccessibleResult(*label);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&WindowInterface);
        return true;
    }();
    (void)installed;
}

TSpokenSheet::TSpokenSheet(TFormTovrane& form) : form_(form) {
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
    const auto find = [this](std::string_view name) {
        return form_.findChild<QWidget*>(Latin1(name));
    };
    for (const FieldInfo& info : Fields())
        fields_[static_cast<std::size_t>(info.field)] = find(info.name);

    for (const Control& row : Controls()) {
        if (row.speech.empty())
            continue;
        if (QWidget* control = find(row.name))
            Name(*control, Latin1(row.speech));
    }
    for (const Caption& caption : kCaptions) {
        if (auto* label = qobject_cast<QLabel*>(find(caption.label)))
            label->setBuddy(find(caption.field));
    }
    for (const NameWords& words : kNameWords) {
        QWidget* name = fields_[static_cast<std::size_t>(words.name)];
        Rename(words.name);
        if (auto* edit = qobject_cast<QLineEdit*>(name))
            QObject::connect(edit, &QLineEdit::textChanged, edit,
                             [this, field = words.name] { Rename(field); });
    }
    // A spin's number changes with its field's text.
    const auto widgets = form_.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (auto* spin = dynamic_cast<TSpin*>(widget)) {
            QObject::connect(&spin->Field(), &QLineEdit::textChanged, spin, [spin] {
                QAccessibleValueChangeEvent changed(spin, SpinValue(*spin));
                QAccessible::updateAccessibility(&changed);
            });
        }
    }
    announcer_ = new TAnnouncer(&form_);
}

void TSpokenSheet::Rename(Field name_field) {
    const auto found =
        std::find_if(kNameWords.begin(), kNameWords.end(),
                     [name_field](const NameWords& w) { return w.name == name_field; });
    if (found == kNameWords.end())
        return;
    const auto* edit =
        qobject_cast<const QLineEdit*>(fields_[static_cast<std::size_t>(name_field)]);
    if (edit == nullptr)
        return;
    QString name = edit->text().trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    if (name.isEmpty())
        name = Latin1(found->blank);
    else if (!found->at_start.empty() && edit->text() == Latin1(Info(name_field).start))
        name = Latin1(found->at_start);

    for (const NameUse& use : kNameUses) {
        if (use.name != name_field)
            continue;
        QWidget* control = form_.findChild<QWidget*>(Latin1(use.control));
        if (control == nullptr)
            continue;
        Name(*control, Latin1(use.words).arg(name));
        // The field's spin goes by the field's name: tell that it changed too.
        for (QObject* sibling : control->parent()->children()) {
            auto* spin = dynamic_cast<TSpin*>(sibling);
            if (spin != nullptr && &spin->Field() == control) {
                QAccessibleEvent renamed(spin, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }
}

void TSpokenSheet::Announce(const std::vector<Field>& written) {
    if (announcer_ == nullptr)
        return;
    announcer_->setAccessibleName(Words(written));
    // A notification is spoken as it becomes shown, so it is shown anew for every press,
    // the same words again included.
    announcer_->hide();
    announcer_->show();
}

QString TSpokenSheet::Words(const std::vector<Field>& written) const {
    QStringList parts;
    for (const Field field : written) {
        const QWidget* control = fields_[static_cast<std::size_t>(field)];
        if (control == nullptr)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                continue; // a notice cleared: nothing is shown, nothing to say
            parts << (SaidWithName(field)
                          ? label->accessibleName() + QLatin1Char(' ') + label->text()
                          : label->text());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            parts << edit->accessibleName() + QLatin1Char(' ') + edit->text();
        }
    }
    return parts.isEmpty() ? QStringLiteral("No change") : parts.join(QStringLiteral(", "));
}

} // namespace tovrane
