/*
 * Keeps the list of recent files and mirrors its head in a fixed set of menu actions. Every change
 * ends in setFiles(), which filters the list and relabels the actions. During a Batch,
 * moveToFront() only queues, and the last Batch to go merges the queue.
 */
#include "app/RecentFiles.h"

#include "base/Errors.h"

#include <QFileInfo>
#include <QMenu>

RecentFiles::RecentFiles(QMenu& menu, QAction& clearAction) : m_menu(menu)
{
    for (QAction*& action : m_actions) {
        action = new QAction(this);
        menu.insertAction(&clearAction, action);
        // The path is read when the entry is triggered, since setFiles() reuses the same actions
        // for other files.
        connect(action, &QAction::triggered, this,
                [this, action] { emit chosen(action->data().toString()); });
    }
    menu.insertSeparator(&clearAction);
    connect(&clearAction, &QAction::triggered, this, [this] { setFiles({}); });
    setFiles({});
}

void RecentFiles::setFiles(const QStringList& files)
{
    QStringList existing;
    std::ranges::copy_if(files, std::back_inserter(existing),
                         [](const QString& file) { return QFileInfo::exists(file); });
    // The first occurrence stays, so b put before a, b, c gives b, a, c.
    existing.removeDuplicates();
    m_files = existing;

    for (int index = 0; index < countOf(m_actions); ++index) {
        // Past the end this is an empty string, which hides the entry.
        const QString file = m_files.value(index);
        m_actions[index]->setVisible(!file.isEmpty());
        m_actions[index]->setData(file);
        // A single ampersand would underline the next letter instead of showing.
        m_actions[index]->setText(QString(file).replace('&', "&&"));
    }
    m_menu.setEnabled(!m_files.isEmpty());
}

void RecentFiles::moveToFront(const QString& file)
{
    if (m_batches > 0)
        m_waiting << file;
    else
        setFiles(QStringList(file) + m_files);
}

RecentFiles::Batch::~Batch()
{
    if (--m_recent.m_batches > 0 || m_recent.m_waiting.isEmpty())
        return;
    // Reversed, so that the latest comes first: a, b, a becomes a, b once duplicates go.
    QStringList files(m_recent.m_waiting.crbegin(), m_recent.m_waiting.crend());
    m_recent.m_waiting.clear();
    m_recent.setFiles(files + m_recent.m_files);
}
