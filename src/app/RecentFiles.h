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

    /// While one lives, the files moved to the front wait, and the list is checked once, when the
    /// last one goes: checking the whole list for each of many files takes the square of their
    /// number.
    class Batch {
    public:
        explicit Batch(RecentFiles& recent) : m_recent(recent) { ++recent.m_batches; }
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        RecentFiles& m_recent;
    };

signals:
    void chosen(const QString& file);

private:
    QMenu& m_menu;
    std::array<QAction*, 10> m_actions{};
    QStringList m_files;
    int m_batches = 0;
    QStringList m_waiting; ///< Moved to the front during a batch, the latest last.
};
