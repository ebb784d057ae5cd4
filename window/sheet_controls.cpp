// The sheet's fields read from and written to the window's controls.
#include "window/sheet_controls.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtMath>

#include "window/name_edit.h"
#include "window/sheet_text.h"

namespace tovrane {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelt out for compilers without aggregate deduction (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

void TSheetControls::Bind(Field field, FieldControl control) {
    fields_[static_cast<std::size_t>(field)] = control;
}

void TSheetControls::BindSwitch(QCheckBox& doubles) {
    doubles_ = &doubles;
}

QWidget* TSheetControls::ControlOf(Field field) const {
    return std::visit([](auto* control) -> QWidget* { return control; },
                      fields_[static_cast<std::size_t>(field)]);
}

void TSheetControls::StartNoting() {
    written_.Start();
}

std::vector<Field> TSheetControls::StopNoting() {
    return written_.Stop();
}

std::string TSheetControls::Text(Field field) const {
    return std::visit(Overloaded{
                          [](QLineEdit* edit) { return SheetText(edit->text()); },
                          [](TNameEdit* name) { return SheetText(name->text()); },
                          [](QLabel* label) { return SheetText(label->text()); },
                          [](QPlainTextEdit* notes) { return SheetText(notes->toPlainText()); },
                      },
                      fields_[static_cast<std::size_t>(field)]);
}

void TSheetControls::SetText(Field field, std::string_view text) {
    written_.Note(field);
    const QString value = WidgetText(text);
    std::visit(Overloaded{
                   [&](QLineEdit* edit) { edit->setText(value); },
                   [&](TNameEdit* name) { name->SetName(value); },
                   [&](QLabel* label) {
                       // A status text starts empty: the label grows to what is written.
                       // It takes the text's advance and the height of a line: much the
                       // size adjustSize() finds by laying the text out in full, at a third
                       // of the cost, and one click may write several.
                       if (label->text() == value)
                           return;
                       label->setText(value);
                       const QFontMetricsF metrics(label->font());
                       label->resize(qCeil(metrics.horizontalAdvance(value)),
                                     qCeil(metrics.height()));
                   },
                   [&](QPlainTextEdit* notes) { notes->setPlainText(value); },
               },
               fields_[static_cast<std::size_t>(field)]);
}

bool TSheetControls::CBoxDbl() const {
    return doubles_->isChecked();
}

} // namespace tovrane
