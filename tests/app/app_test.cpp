#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/App.h"
#include "platform/file_type.h"

extern bool gJsonExistedBeforeStartUp;

TEST(AppTest, StartUpCreatesTheOneApplicationObjectWithItsVersionData) {
  class App* app = App();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(static_cast<QCoreApplication*>(app), QCoreApplication::instance());
  EXPECT_EQ(app->MajorVersion, 1);
  EXPECT_EQ(app->MinorVersion, 0);
  EXPECT_EQ(app->BugVersion, 0);
  EXPECT_EQ(app->NonReleaseVersion, 0);
  EXPECT_EQ(app->StageCode, 3);
  EXPECT_EQ(app->LongVersion, "Pelmora Software");
  EXPECT_EQ(app->ShortVersion, "1.0.0.0");
  EXPECT_TRUE(app->PackageInfo.isEmpty());
  EXPECT_TRUE(app->RegionCode.isEmpty());
  // Command-line arguments never reach the toolkit: only the program's name does.
  EXPECT_EQ(QCoreApplication::arguments().size(), 1);
}

TEST(FileTypeTest, TheStartUpDeclaresAndRegistersTheSaveFileTypeOnce) {
  EXPECT_FALSE(gJsonExistedBeforeStartUp);
  FileType* json = FileTypeGroup1::Json();
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(FileTypeGroup1::Json(), json);
  EXPECT_EQ(json->name, "application/Json");
  EXPECT_EQ(json->extensions, ".json");
  EXPECT_TRUE(json->macType.isEmpty());
  EXPECT_TRUE(json->macCreator.isEmpty());
  EXPECT_TRUE(json->mimeType.isEmpty());
  EXPECT_TRUE(json->imported);
  EXPECT_EQ(json->conformsTo, ", public.data");
  EXPECT_EQ(json->conformsTo.size(), 13);
  EXPECT_TRUE(json->uti.isEmpty());
  EXPECT_EQ(json->Patterns(), "*.json");

  // Registered during start-up, before any dialog; converting again only yields the name.
  EXPECT_TRUE(json->IsRegistered());
  EXPECT_EQ(json->RegistrationCount(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(json->ToText(), "application/Json");
  EXPECT_EQ(json->RegistrationCount(), 1);
}

TEST(FileTypeTest, AFreshTypeRegistersOnItsFirstConversionOnly) {
  FileType type;
  type.name = "text/Plain";
  EXPECT_FALSE(type.IsRegistered());
  EXPECT_EQ(type.ToText(), "text/Plain");
  EXPECT_EQ(type.ToText(), "text/Plain");
  EXPECT_TRUE(type.IsRegistered());
  EXPECT_EQ(type.RegistrationCount(), 1);
}

namespace {
QString ResourceText(const char* name) {
  QFile file(QStringLiteral(VANTRELLE_RESOURCES_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}
}  // namespace

TEST(FileTypeTest, TheInstalledFilesDeclareTheSaveTypeAsUsedNotOwned) {
  // The program reads no arguments, so the desktop entry claims no file type and passes no file:
  // a file manager must not offer "Open with Vantrelle" for JSON files it would then ignore.
  const QString desktop = ResourceText("vantrelle.desktop");
  ASSERT_FALSE(desktop.isEmpty());
  EXPECT_TRUE(desktop.contains("\nExec=vantrelle\n"));
  EXPECT_FALSE(desktop.contains("MimeType")) << desktop.toStdString();
  EXPECT_FALSE(desktop.contains(QRegularExpression("Exec=.*%[fFuU]"))) << desktop.toStdString();

  const QString plist = ResourceText("Info.plist.in");
  ASSERT_FALSE(plist.isEmpty());
  EXPECT_TRUE(plist.contains("<key>UTImportedTypeDeclarations</key>"));
  EXPECT_TRUE(plist.contains("<string>application/Json</string>"));
  EXPECT_FALSE(plist.contains("CFBundleDocumentTypes"));
  EXPECT_FALSE(plist.contains("UTExportedTypeDeclarations"));
}

TEST(AppTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
  // Under `ulimit -f` the system would end the program at such a write; it must fail as a full
  // disk does, so the game can say so and go on.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(QDir(dir.path()).filePath("large"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QByteArray bytes(8192, 'x');
  const qint64 written = file.write(bytes);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_LT(written, bytes.size());
  EXPECT_LE(QFileInfo(file.fileName()).size(), 4096);
}
