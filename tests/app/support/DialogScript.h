#pragma once

#include <QMessageBox>

#include <deque>
#include <functional>
#include <vector>

struct ShownMessage {
    QString title;
    QString text;
};

/// Answers modal dialogs, in the order in which the answers were given. Give the answer before the
/// step that opens the dialog. A dialog without an answer fails the test and is cancelled, and so
/// does an answer that is never used.
class DialogScript : public QObject {
public:
    using Answer = std::function<void(QDialog&)>;

    DialogScript();
    ~DialogScript() override;

    /// A message box, which is added to `messages`.
    void answerMessage(QMessageBox::StandardButton button = QMessageBox::Ok);
    /// An input dialog for a text or a number.
    void enterValue(const QString& text);
    /// A file dialog. If it asks before replacing a file, an `answerMessage` must follow.
    void chooseFiles(const QStringList& paths);
    void chooseFile(const QString& path) { chooseFiles({path}); }
    void chooseColor(const QColor& color);
    /// Any dialog. One that the answer leaves open is cancelled.
    void answer(Answer answer);
    void cancel();
    /// Takes the dialogs that have no answer of their own, which then fail no test.
    void answerOthers(Answer answer) { m_fallback = std::move(answer); }

    /// Every message box so far.
    const std::vector<ShownMessage>& messages() const { return m_messages; }
    /// Empty while there was none.
    ShownMessage lastMessage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Dialog, typename Use>
    void expect(Use use);
    void handle(QDialog& dialog);

    std::deque<Answer> m_answers;
    Answer m_fallback;
    std::vector<ShownMessage> m_messages;
};
