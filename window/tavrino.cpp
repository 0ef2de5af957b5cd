// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tavrino.h"

#include "quiz/button-captions.h"
#include "ui_tavrino.h"
#include "window/announcer.h"
#include "window/field-accessible.h"
#include "window/guarded.h"
#include "window/keyboard.h"
#include "window/lettering.h"
#include "window/menu-bar-style.h"
#ifdef Q_OS_WASM
#include "window/web-page.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStringList>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

// The picture lives in a static library, whose unreferenced objects the linker would drop.
static void initFlagResource() {
    Q_INIT_RESOURCE(tavrino);
}

namespace tavrino {

namespace {

constexpr int ClientWidth = 582;
constexpr int ClientHeight = 275;
constexpr int WindowLeft = 262;
constexpr int WindowTop = 146;
constexpr int TitlePixels = 23;
constexpr int TextPixels = 13;
// Free pixels that a centred title keeps on either side, and a label before its field.
constexpr int TitleSpare = 4;
constexpr int LabelGap = 3;

constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// What the window tells a screen reader before a quiz, with the question kind.
constexpr auto StartBegins = "Start fänkt de Quiz un";

constexpr QPalette::ColorGroup ColorGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

void fitTitle(QLabel* title) {
    FitText(title, title->text(), title->width() - 2 * TitleSpare);
}

// A label keeps its left edge and grows or shrinks to its text, which ends before its field.
void fitToText(QLabel* label) {
    FitText(label, label->text(), label->buddy()->x() - LabelGap - label->x());
    label->resize(label->sizeHint().width(), label->height());
}

QColor toQColor(TColor color) {
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

} // namespace

TfTavrino::TfTavrino(QWidget* parent)
    : QMainWindow(parent, WindowFlags), ui(std::make_unique<Ui::TfTavrino>()), news(*ui) {
    initFlagResource();
    // Before any field exists, so none gets Qt's interface first. The labels stay related to the fields
    // beside them through their buddies.
    NameReadOnlyFieldsOnlyByTheirOwn();
    ui->setupUi(this);
    applyLook();
    for (MenuItem item : MenuItems)
        ticks[size_t(item)] = action(item)->isChecked();
    Guarded([this] { FormCreate(); });
    describeState();
}

TfTavrino::~TfTavrino() = default;

// What a .ui file cannot hold: pixel fonts, window-coloured fields, fitted labels, the exact client area, the
// menu bar's ticks and keys.
void TfTavrino::applyLook() {
    SetPixelSize(ui->Title, TitlePixels);
    fitTitle(ui->Title);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->Label1, ui->edRiver, ui->edQuiz, ui->cbAnswer,
                                                           ui->edEval, ui->Label2, ui->edQuestion, ui->Label3,
                                                           ui->edCorrect, ui->Label4, ui->edSuccess})
        SetPixelSize(widget, TextPixels);

    for (QLineEdit* edit : {ui->edRiver, ui->edEval, ui->edQuestion, ui->edCorrect, ui->edSuccess}) {
        QPalette palette = edit->palette();
        for (QPalette::ColorGroup group : ColorGroups)
            palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
        edit->setPalette(palette);
    }

    for (QLabel* label : {ui->Label1, ui->edQuiz, ui->Label2, ui->Label3, ui->Label4})
        fitToText(label);

    // The default completer completes typed text in place; the answer must be read as typed.
    ui->cbAnswer->setCompleter(nullptr);
    KeepFocusSelectionsQuiet(ui->cbAnswer);
    // With a placeholder the combo box makes no entry current when the first one comes into an empty list,
    // so filling the list leaves the typed text alone and tells a screen reader of no change of the box.
    // An editable combo box never draws it.
    ui->cbAnswer->setPlaceholderText(QStringLiteral(" "));
    // Qt cuts a line edit's text at 32,767 characters; a value of the data file may be longer, and the
    // answer must be read whole to match it.
    for (TextControl control : TextControls)
        field(control)->setMaxLength(std::numeric_limits<int>::max());

    // Not owned by the widgets that use it; made after them, so it is freed after them.
    auto* menuBarStyle = new MenuBarStyle;
    menuBarStyle->setParent(this);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui->mTavrino, ui->mQuiz, ui->mQuestions, ui->mAnswers})
        widget->setStyle(menuBarStyle);
    SelectMenuBarOnF10(this);
    TellGreyedMenuBarEntries(ui->mTavrino);
    // The combo box has the focus and hands keys on to its line edit past any filter there.
    DropAltLetters(ui->cbAnswer);
    PressOnEnter(ui->bButton);
    PressModalBoxesOncePerStroke(this);
    announcer = new Announcer(this);

    move(WindowLeft, WindowTop);
    resize(ClientWidth, ClientHeight + ui->mTavrino->heightForWidth(ClientWidth));
}

QLineEdit* TfTavrino::field(TextControl control) const {
    switch (control) {
    case TextControl::edRiver:
        return ui->edRiver;
    case TextControl::cbAnswer:
        return ui->cbAnswer->lineEdit();
    case TextControl::edEval:
        return ui->edEval;
    case TextControl::edQuestion:
        return ui->edQuestion;
    case TextControl::edCorrect:
        return ui->edCorrect;
    case TextControl::edSuccess:
        return ui->edSuccess;
    }
    throw std::invalid_argument("no text control " + std::to_string(int(control)));
}

QAction* TfTavrino::action(MenuItem item) const {
    switch (item) {
    case MenuItem::mQuestions1:
        return ui->mQuestions1;
    case MenuItem::mQuestions2:
        return ui->mQuestions2;
    case MenuItem::mQuestions3:
        return ui->mQuestions3;
    case MenuItem::mQuestions4:
        return ui->mQuestions4;
    case MenuItem::mQuestions5:
        return ui->mQuestions5;
    case MenuItem::mAnswers1:
        return ui->mAnswers1;
    case MenuItem::mAnswers2:
        return ui->mAnswers2;
    }
    throw std::invalid_argument("no menu item " + std::to_string(int(item)));
}

QMenu* TfTavrino::menu(Menu which) const {
    switch (which) {
    case Menu::mQuestions:
        return ui->mQuestions;
    case Menu::mAnswers:
        return ui->mAnswers;
    }
    throw std::invalid_argument("no menu " + std::to_string(int(which)));
}

void TfTavrino::SetText(TextControl control, const std::string& text) {
    QLineEdit* edit = field(control);
    // The answer box holds what the player types, which may scroll; what the quiz shows must fit.
    if (control == TextControl::cbAnswer) {
        edit->setText(fromUtf8(text));
        return;
    }
    const int room = TextRoom(edit);
    const QString shown = ShownText(text, room);
    FitText(edit, shown, room);
    edit->setText(shown);
}

std::string TfTavrino::AnswerText() const {
    return toUtf8(ui->cbAnswer->currentText());
}

void TfTavrino::SetCaption(CaptionControl control, const std::string& caption) {
    switch (control) {
    case CaptionControl::Title:
        ui->Title->setText(fromUtf8(caption));
        // Read out whole, question kind included.
        ui->Title->setAccessibleName(ui->Title->text());
        fitTitle(ui->Title);
        return;
    case CaptionControl::edQuiz:
        ui->edQuiz->setText(fromUtf8(caption));
        fitToText(ui->edQuiz);
        return;
    case CaptionControl::bButton:
        ui->bButton->setText(fromUtf8(caption));
        return;
    }
    throw std::invalid_argument("no captioned control " + std::to_string(int(control)));
}

std::string TfTavrino::ButtonCaption() const {
    return toUtf8(ui->bButton->text());
}

void TfTavrino::SetMenuEnabled(Menu which, bool enabled) {
    QMenu* greyed = menu(which);
    greyed->menuAction()->setEnabled(enabled);
    // A greyed entry alone still lets the items be chosen through the accessibility bus or their shortcuts.
    // The items have no setting of their own for this, so theirs follows the menu's.
    for (QAction* item : greyed->actions())
        item->setEnabled(enabled);
}

bool TfTavrino::Checked(MenuItem item) const {
    return ticks.at(size_t(item));
}

void TfTavrino::SetChecked(MenuItem item, bool checked) {
    ticks.at(size_t(item)) = checked;
    QAction* shown = action(item);
    const QSignalBlocker blocker(shown);
    shown->setChecked(checked);
}

void TfTavrino::showKeptTicks() {
    for (MenuItem item : MenuItems)
        SetChecked(item, ticks[size_t(item)]);
}

void TfTavrino::SetFontColor(TextControl control, TColor color) {
    QLineEdit* edit = field(control);
    QPalette palette = edit->palette();
    if (color == clDefault) {
        const QPalette normal = QApplication::palette(edit);
        for (QPalette::ColorGroup group : ColorGroups)
            palette.setColor(group, QPalette::Text, normal.color(group, QPalette::Text));
    } else {
        palette.setColor(QPalette::Text, toQColor(color));
    }
    edit->setPalette(palette);
}

void TfTavrino::AddAnswer(const std::string& answer) {
    ui->cbAnswer->addItem(fromUtf8(answer));
}

void TfTavrino::ClearAnswers() {
    ui->cbAnswer->clear();
    ui->cbAnswer->clearEditText();
}

void TfTavrino::ShowInformation(const std::string& caption, const std::string& message) {
    // A screen reader reads the box as soon as it opens; the judgement that it follows is heard first.
    if (const std::optional<QString> judgement = news.TakeJudgement())
        announcer->Announce(*judgement);
#ifdef Q_OS_WASM
    // A page cannot wait inside a handler: the box opens, the handler goes on, and the box stays modal.
    // Application-modal, as QMessageBox::information's box is.
    auto* box = new QMessageBox(QMessageBox::Information, fromUtf8(caption), fromUtf8(message));
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    BringToFront(box);
    announcer->Announce(box->text());
#else
    QMessageBox::information(this, fromUtf8(caption), fromUtf8(message));
#endif
}

void TfTavrino::CloseWindow() {
    close();
}

std::string TfTavrino::DecimalSymbol() const {
    return toUtf8(QLocale::system().decimalPoint());
}

bool TfTavrino::runHandler(void (TavrinoForm::*handler)()) {
    showKeptTicks();
    // A modal box of the quiz waits for its answer inside a handler; whatever else reaches the window then,
    // from the accessibility bus say, must not run a second one in the middle of it.
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    Guarded([this, handler] { (this->*handler)(); });
    describeState();
    return true;
}

void TfTavrino::runItemHandler(Menu owner, void (TavrinoForm::*handler)()) {
    // However the item was reached, a greyed menu's items do nothing.
    if (!menu(owner)->menuAction()->isEnabled()) {
        showKeptTicks();
        return;
    }
    if (!runHandler(handler))
        return;
    // Heard whether or not the choice changed anything, so a player always learns where the quiz stands.
    announcer->Announce(
        news.OfChoice(owner, Checked(MenuItem::mAnswers1) ? MenuItem::mAnswers1 : MenuItem::mAnswers2));
}

void TfTavrino::mQuizNewClick() {
    if (runHandler(&TavrinoForm::mQuizNewClick))
        announcer->Announce(news.OfNewQuiz());
}
void TfTavrino::mQuizExitClick() {
    runHandler(&TavrinoForm::mQuizExitClick);
}
void TfTavrino::mQuestions1Click() {
    runItemHandler(Menu::mQuestions, &TavrinoForm::mQuestions1Click);
}
void TfTavrino::mQuestions2Click() {
    runItemHandler(Menu::mQuestions, &TavrinoForm::mQuestions2Click);
}
void TfTavrino::mQuestions3Click() {
    runItemHandler(Menu::mQuestions, &TavrinoForm::mQuestions3Click);
}
void TfTavrino::mQuestions4Click() {
    runItemHandler(Menu::mQuestions, &TavrinoForm::mQuestions4Click);
}
void TfTavrino::mQuestions5Click() {
    runItemHandler(Menu::mQuestions, &TavrinoForm::mQuestions5Click);
}
void TfTavrino::mAnswers1Click() {
    runItemHandler(Menu::mAnswers, &TavrinoForm::mAnswers1Click);
}
void TfTavrino::mAnswers2Click() {
    runItemHandler(Menu::mAnswers, &TavrinoForm::mAnswers2Click);
}
void TfTavrino::bButtonClick() {
    news.PressBegins();
    runHandler(&TavrinoForm::bButtonClick);
    const QString said = news.OfPress();
    if (!said.isEmpty())
        announcer->Announce(said);
}

void TfTavrino::QuestionAsked(const std::string& river, int32_t number) {
    news.QuestionAsked(river, number);
}
void TfTavrino::AnswerJudged(const Judgement& judgement) {
    news.AnswerJudged(judgement);
}
void TfTavrino::QuizFinished() {
    news.QuizFinished();
}
void TfTavrino::QuestionKindChosen(int32_t kind) {
    news.QuestionKindChosen(kind);
}
void TfTavrino::AnswerModeChosen(MenuItem item) {
    news.AnswerModeChosen(item);
}

void TfTavrino::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A window manager may offer to maximise the window whatever its hints say; it keeps its size. Once the
    // change is over, so that the window manager takes the new state as an answer, not as part of its own.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); }, Qt::QueuedConnection);
}

void TfTavrino::describeState() {
    // Read with the window when it becomes active, as at launch: what the quiz asks, and how it begins.
    const bool before = ui->bButton->text() == fromUtf8(StartCaption);
    setAccessibleDescription(before ? ui->Title->text() + ", " + StartBegins : QString());
    // "Where am I" on the button: the question asked, the count and the rate, as far as the fields show them.
    QStringList state;
    for (const auto& [label, field] :
         {std::pair{ui->Label1, ui->edRiver}, std::pair{ui->Label2, ui->edQuestion},
          std::pair{ui->Label3, ui->edCorrect}, std::pair{ui->Label4, ui->edSuccess}})
        if (!field->text().isEmpty())
            state << label->text() + ' ' + field->text();
    ui->bButton->setAccessibleDescription(state.join(", "));
}

} // namespace tavrino
