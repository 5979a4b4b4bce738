// SPDX-License-Identifier: MIT
// Files that another program passes to the window.
#include "tests/app/FilesTest.h"

#include <QUrl>

namespace
{

using namespace grisal::test;

class MainWindowOpenUris : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        if (!IsSkipped()) {
            start();
        }
    }

    void open(const QStringList &paths)
    {
        QStringList uris;
        for (const QString &path : paths) {
            uris << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        }
        window.openUris(uris);
    }

    /// Opens URIs and expects a box in which the file has the name `shown`.
    void expectBox(const QStringList &uris, const QString &shown, const QString &reason)
    {
        MessageBoxAnswer box(QMessageBox::Ok);
        window.openUris(uris);
        EXPECT_EQ(box.title, QStringLiteral("Open Image"));
        EXPECT_EQ(box.text, QStringLiteral("Cannot load %1.").arg(shown));
        EXPECT_EQ(box.informativeText, reason);
    }

    void expectBoxForNoLocalFile(const QString &uri, const QString &logged, const QString &shown)
    {
        expectWarning(QStringLiteral("There is no file ") + logged);
        expectBox({uri}, shown,
                  QStringLiteral("It is not a file on this computer, or its name is invalid. Please copy the picture "
                                 "to a folder on this computer and open the copy."));
    }
};

TEST_F(MainWindowOpenUris, OpensAPictureWithSpecialCharactersInItsName)
{
    open({makePicture(QString::fromUtf8("ä #1 100%.png"), 30, 20)});
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - ä #1 100%.png 30x20");
    EXPECT_EQ(status(), "");
}

// As a choice from the Recent menu does.
TEST_F(MainWindowOpenUris, KeepsThePathThatSaveWritesTo)
{
    const QString dialog = makePicture(QStringLiteral("a.png"), 30, 20);
    openWithDialog(dialog);
    open({makePicture(QStringLiteral("b.png"), 24, 16)});
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - b.png 24x16");
    EXPECT_EQ(storedRecent(), QStringList(dialog));
}

TEST_F(MainWindowOpenUris, OpensTheFirstOfSeveralPicturesAndShowsAMessage)
{
    const QString text = inHome(QStringLiteral("text.png"));
    writeFile(text, "no picture");
    open({text, makePicture(QStringLiteral("a.png"), 30, 20), makePicture(QStringLiteral("b.png"), 24, 16)});
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - a.png 30x20");
    EXPECT_EQ(status(), "Only the first of the 2 pictures was opened");
}

TEST_F(MainWindowOpenUris, OpensTheLocalPictureAmongOthers)
{
    const QString path = makePicture(QStringLiteral("a.png"), 30, 20);
    window.openUris({QStringLiteral("https://grisal.example/b.png"), QUrl::fromLocalFile(path).toString()});
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - a.png 30x20");
    EXPECT_EQ(status(), "");
}

TEST_F(MainWindowOpenUris, OpensTheFirstOfTenThousand)
{
    open(QStringList(10000, makePicture(QStringLiteral("a.png"), 30, 20)));
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - a.png 30x20");
    EXPECT_EQ(status(), "Only the first of the 10000 pictures was opened");
}

TEST_F(MainWindowOpenUris, ShowsTheBoxOfAnOpenedFileForAnythingElse)
{
    const QString text = inHome(QStringLiteral("text.png"));
    writeFile(text, "no picture");
    for (const QString &path : {text, homePath()}) {
        allowWarning(path);
        MessageBoxAnswer box(QMessageBox::Ok);
        open({path});
        EXPECT_EQ(box.text, QStringLiteral("Cannot load %1.").arg(path));
    }
    EXPECT_EQ(title(), "Lumio Grisal (Alpha)");
}

TEST_F(MainWindowOpenUris, FilesThatAreNotLocalShowABox)
{
    for (const char *name : {"https://grisal.example/a b.png", "file://otherhost/a.png", "sftp://otherhost/a.png",
                             "file:///tmp/%FF.png", "&amp;.png", "http://[invalid"}) {
        const QString uri = QString::fromLatin1(name);
        expectBoxForNoLocalFile(QString(uri).replace(u' ', QStringLiteral("%20")), uri, uri);
    }
}

TEST_F(MainWindowOpenUris, APasswordIsNeitherShownNorLogged)
{
    const QString shown = QStringLiteral("sftp://me@otherhost/a.png");
    expectBoxForNoLocalFile(QStringLiteral("sftp://me:secret@otherhost/a.png"), shown, shown);
    EXPECT_FALSE(log.contains(QStringLiteral("secret")));
}

// The Recent menu shows the open picture under the name of a file that is gone.
TEST_F(MainWindowOpenUris, AMissingFileShowsABoxAndThePictureStays)
{
    open({makePicture(QStringLiteral("a.png"), 30, 20)});
    const QString missing = inHome(QStringLiteral("missing.png"));
    const QStringList uris{QStringLiteral("https://grisal.example/b.png"), QUrl::fromLocalFile(missing).toString()};
    expectWarning(QStringLiteral("There is no file ") + missing);
    expectBox(uris, missing, QStringLiteral("There is no such file. It may have been moved or deleted."));
    EXPECT_EQ(title(), "Lumio Grisal (Alpha) - a.png 30x20");
}

TEST_F(MainWindowOpenUris, AVeryLongAddressIsShortened)
{
    const QString uri = QStringLiteral("file:///") + QString(1'000'000, u'a');
    const QString start = uri.left(200);
    expectBoxForNoLocalFile(uri, start, window.fontMetrics().elidedText(start, Qt::ElideMiddle, 600));
    EXPECT_FALSE(log.contains(uri.left(201)));
}

} // namespace
