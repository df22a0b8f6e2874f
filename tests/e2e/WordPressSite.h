#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A private WordPress (scripts/wordpress-site) in a temporary folder, stopped and removed with the
// object. Its first start on a machine installs a site (some 15 s); later starts copy it (about a
// second). It ends by itself when this process does. One site serves a whole test program: see
// WordPressSiteEnvironment.
class WordPressSite
{
public:
    struct Account
    {
        QString user;
        QString password;
    };

    // The folder of the WordPress files the script runs (unpacked into the cache, or installed).
    static QString filesFolder();

    // Extra arguments for the script's start, e.g. "--confirm-admin-email".
    explicit WordPressSite(const QStringList& arguments = {});
    ~WordPressSite();
    WordPressSite(const WordPressSite&) = delete;
    WordPressSite& operator=(const WordPressSite&) = delete;

    bool started() const { return !m_base.isEmpty(); }
    // "http://127.0.0.1:PORT", and the sub-folder started with --path
    QString base() const { return m_base; }
    Account admin() const { return m_admin; }
    // An author: not an administrator, so the members list shows only those with posts.
    Account author() const { return m_author; }
    // An editor: may read every comment in the edit context, may not list the members.
    Account editor() const { return m_editor; }
    int members() const { return m_members; }
    // Approved comments, and the commenters who are not members (one a person); commenters.tsv in
    // the folder lists those in the order a reader lists them: approved comments, the first and
    // the latest comment's id, the name and web address on the latest.
    int comments() const { return m_comments; }
    int commenters() const { return m_commenters; }
    // The rows of commenters.tsv, each split at its tabs.
    QList<QStringList> commenterRows() const;
    // The instance's folder; members.tsv in it lists the members (id, login, display name).
    QString folder() const { return m_folder; }
    // The mail the site has sent so far (mail.log in the folder), latest last: one text each,
    // its subject and message.
    QStringList mail() const;
    // What the script printed, for a message when it did not start.
    QString output() const { return m_output; }

private:
    void readSiteLines(const QString& output);

    QTemporaryDir m_temporary;
    QString m_folder;
    QString m_output;
    QString m_base;
    Account m_admin;
    Account m_author;
    Account m_editor;
    int m_members = 0;
    int m_comments = 0;
    int m_commenters = 0;
};

// Starts one site before a test program's first test and stops it after the last. Register it
// once (testing::AddGlobalTestEnvironment) and reach the site with
// WordPressSiteEnvironment::site().
class WordPressSiteEnvironment : public testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;

    static const WordPressSite& site();
};
