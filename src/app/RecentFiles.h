#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class QAction;
class QMenu;

/// The files used before, the latest first, and the menu that offers the first ten.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    /// The entries go above `clearAction`, which the menu holds.
    RecentFiles(QMenu& menu, QAction& clearAction);

    const QStringList& files() const { return m_files; }
    /// Files that no longer exist are dropped.
    void setFiles(const QStringList& files);
    void moveToFront(const QString& file);

signals:
    void chosen(const QString& file);

private:
    QMenu& m_menu;
    std::array<QAction*, 10> m_actions{};
    QStringList m_files;
};
