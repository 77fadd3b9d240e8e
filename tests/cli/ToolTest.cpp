// The tool as a whole: its version, its help and the faults of its first word.
#include "CliRunner.h"

namespace {

// Runs the tool with its top-level options and checks exit status, standard output and standard
// error: the version string, the general help reached by three spellings, the help of one command
// reached by two, and the usage error for an unknown first word.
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
    for (const char* command : {"eval", "convert", "list", "search", "info", "check", "completion"})
      EXPECT_TRUE(run.Out.contains(QString("\n  %1 ").arg(command))) << command;
    // The internal completion command must stay out of the listed commands.
    EXPECT_FALSE(run.Out.contains("__complete"));
    // The help must also describe each exit status the tool uses.
    for (const char* status : {"0 when", "1 when", "2 for", "3 (eval)"})
      EXPECT_TRUE(run.Out.contains(status)) << status;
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

TEST_F(CliTest, AnUnknownCommandIsAUsageError) {
  // An unknown command named after "help" is the same usage error, with status 2 and the same
  // message, as one typed as the first word.
  RunTable({
      {{"frobnicate"}, 2, "", "velmora-cli: unknown command \"frobnicate\"\nTry 'velmora-cli --help'.\n"},
      {{"help", "frobnicate"},
       2,
       "",
       "velmora-cli: unknown command \"frobnicate\"\nTry 'velmora-cli --help'.\n"},
  });
}

}  // namespace
