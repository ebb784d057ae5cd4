// The accessible interfaces of the window's own kinds of control.
#include "window/accessible_interfaces.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "sheet/sheet.h"
#include "window/announcer.h"
#include "window/sheet_text.h"
#include "window/spin.h"

namespace tovrane {

namespace {

// A label that shows a status text of the sheet.
bool IsResult(const QLabel& label) {
    return std::any_of(Fields().begin(), Fields().end(), [&label](const FieldInfo& info) {
        return info.kind == FieldKind::Status && label.objectName() == WidgetText(info.name);
    });
}

// A spin's number is its own (TSpin::Value), its name is its field's, and its actions are
// the clicks on its arrows.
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
            return QString::number(spin_.Value());
        default:
            return QAccessibleWidget::text(type);
        }
    }

    QVariant currentValue() const override { return spin_.Value(); }
    QVariant maximumValue() const override { return spin_.Maximum(); }
    QVariant minimumValue() const override { return spin_.Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Writes the number into the field as the arrows would leave it: within the limits,
    // and only when the field does not read that number already.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (ok)
            spin_.SetValue(wanted);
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

QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
    if (auto* spin = qobject_cast<TSpin*>(object))
        return new TAccessibleSpin(*spin);
    if (auto* notice = qobject_cast<TNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    // A plain frame is one of the panels: a group of controls, not a window.
    if (object != nullptr && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && IsResult(*label))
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

} // namespace tovrane
