#include "view/Feedback.h"

#include <QInputDialog>
#include <QMessageBox>

void showPlainMessage(const QString& text)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

std::optional<int> askMaterial(QWidget* parent, const QString& title, const QString& label,
                               int proposed)
{
    constexpr int kLargestMaterial = 21474444;
    bool accepted = false;
    const int number =
        QInputDialog::getInt(parent, title, label, proposed, 0, kLargestMaterial, 1, &accepted);
    return accepted ? std::optional(number) : std::nullopt;
}
