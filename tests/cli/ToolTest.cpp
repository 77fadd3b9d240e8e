// The tool as a whole: its version, its help and the faults of its first word.
#include "CliRunner.h"

namespace {

TEST_F(CliTest, VersionIsTheProjectVersion) {
  const TRun run = Run({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, QString("velmora-cli %1\n").arg(VELMORA_PROJECT_VERSION));
  EXPECT_EQ(run.Err, "");
}

TEST_F(CliTest, HelpNamesEveryCommand) {
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Status, 0);
    for (const char* command : {"eval", "convert", "list", "check"}) EXPECT_TRUE(run.Out.contains(command));
  }
}

TEST_F(CliTest, CommandHelpShowsItsUsage) {
  for (const QStringList& arguments : {QStringList{"convert", "--help"}, QStringList{"help", "convert"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.startsWith("Usage: velmora-cli convert [--file PATH]"));
    EXPECT_TRUE(run.Out.contains("--decimal-separator C"));
  }
}

TEST_F(CliTest, AMissingOrUnknownCommandIsAUsageError) {
  const TRun none = Run({});
  EXPECT_EQ(none.Status, 2);
  EXPECT_TRUE(none.Err.startsWith("Usage: velmora-cli COMMAND"));

  RunTable({
      {{"frobnicate"}, 2, "", "velmora-cli: unknown command \"frobnicate\"\nTry 'velmora-cli --help'.\n"},
      {{"help", "frobnicate"},
       2,
       "",
       "velmora-cli: unknown command \"frobnicate\"\nTry 'velmora-cli --help'.\n"},
  });
}

}  // namespace
