/*
 * These tests cover write_missing_builtin_files, which writes Deutsch, English and Norsk language
 * files made of kLanguageFileHeader plus each built-in block, skipping any name already present in
 * any case. They also cover build_language_list, which always starts with those three languages,
 * in Norsk, English, Deutsch order, and then adds other .lng files ordered by LangID and numbered
 * on from 4. A user folder's files join the program folder's and replace same-named ones.
 */
#include "dialogs/language_list.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "dialogs/builtin_blocks.h"
#include "dialogs/language_file_parser.h"
#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::TempFolder;

// The buffer is a mutable reference because parse_language_text takes a non-const string.
LoadedTexts parsed_texts(std::string& buffer) {
    LoadedTexts texts{};
    parse_language_text(buffer, texts);
    return texts;
}

TEST(WriteMissingBuiltinFiles, FirstStartWritesTheThreeFilesThatReadBackAsTheBuiltInTexts) {
    const TempFolder folder;
    write_missing_builtin_files(folder.path());

    const std::pair<const char*, BuiltinLanguage> files[] = {
        {"Deutsch.lng", BuiltinLanguage::Deutsch},
        {"English.lng", BuiltinLanguage::English},
        {"Norsk.lng", BuiltinLanguage::Norsk}};
    for (const auto& [name, language] : files) {
        std::string written = folder.read(name);
        // The first 162 characters are the header, and the rest must equal the built-in block byte
        // for byte.
        ASSERT_EQ(written.substr(0, 162), kLanguageFileHeader) << name;
        EXPECT_EQ(written.substr(162), builtin_block(language)) << name;

        std::string builtin(builtin_block(language));
        // Both parse to the same texts, so the header adds no keys.
        EXPECT_EQ(parsed_texts(written), parsed_texts(builtin)) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);

    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].DisplayName, "Norsk");
    EXPECT_EQ(list[0].FilePath, folder.path() / "Norsk.lng");
    EXPECT_EQ(list[1].DisplayName, "English");
    EXPECT_EQ(list[1].FilePath, folder.path() / "English.lng");
    EXPECT_EQ(list[2].DisplayName, "Deutsch");
    EXPECT_EQ(list[2].FilePath, folder.path() / "Deutsch.lng");
}

// An existing deutsch.LNG is left untouched and no second Deutsch.lng is written, but the other
// two files still are.
TEST(WriteMissingBuiltinFiles, KeepsAFileOfTheSameNameInAnyCase) {
    const TempFolder folder;
    folder.write("deutsch.LNG", "BtnOk=Jawohl\r\n");
    write_missing_builtin_files(folder.path());
    EXPECT_EQ(folder.read("deutsch.LNG"), "BtnOk=Jawohl\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Deutsch.lng"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Norsk.lng"));
}

// A missing folder is not created, and the list still holds the three built-in languages.
TEST(WriteMissingBuiltinFiles, UnwritableFolderGetsNoFilesAndNoError) {
    const TempFolder folder;
    const std::filesystem::path missing = folder.path() / "missing";
    write_missing_builtin_files(missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(build_language_list(missing).size(), 3u);

    if (::geteuid() == 0) return;  // root writes into read-only folders
    // With only read and execute rights no file can be created, and the call must neither fail nor
    // leave anything behind.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    write_missing_builtin_files(folder.path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

// The list has six entries: the three built-ins plus dansk, Francais and aaa. dansk has no LangID
// and sorts ahead of fr, and zz puts aaa last. Template.lng.txt and the folder.lng directory are
// not counted.
TEST(BuildLanguageList, FurtherFilesAreSortedByLangIdAndNamedByTheirLanguageLine) {
    const TempFolder folder;
    folder.write("Francais.lng",
                 "LangID=fr\r\nLanguage=Fran\xE7"
                 "ais\r\n");
    folder.write("aaa.lng", "LangID=zz\r\n");       // sorts last by its LangID
    folder.write("dansk.lng", "BtnOk=Ok\r\n");      // no Language line: its file name
    folder.write("Template.lng.txt", "LangID=aa");  // not a language file
    std::filesystem::create_directory(folder.path() / "folder.lng");

    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[3].DisplayName, "dansk");
    EXPECT_EQ(list[3].LanguageNumber, 4);
    EXPECT_EQ(list[4].DisplayName,
              "Fran\xE7"
              "ais");
    EXPECT_EQ(list[4].LowerName,
              "fran\xE7"
              "ais");
    EXPECT_EQ(list[4].FilePath, folder.path() / "Francais.lng");
    EXPECT_EQ(list[5].DisplayName, "aaa");
    EXPECT_EQ(list[5].LanguageNumber, 6);
}

TEST(BuildLanguageList, FileWhoseLanguageIsEnglishBecomesTheEnglishEntry) {
    const TempFolder folder;
    // A file whose Language line is English takes the English entry's place, so the list stays at
    // three.
    folder.write("British.lng", "Language=English\r\nBtnOk=Righto\r\n");
    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].FilePath, folder.path() / "British.lng");
    EXPECT_EQ(list[1].LowerName, "english");
}

// An installed program's shared folder beside the user's own: the user's file
// of a language takes the place of the shared one, in any case of its name.
TEST(BuildLanguageList, UsersOwnFilesJoinAndReplaceTheProgramFoldersFiles) {
    const TempFolder program;
    const TempFolder user;
    program.write("English.lng", "BtnOk=Ok\r\n");
    program.write("Svenska.lng", "LangID=sv\r\n");
    program.write("Dansk.lng", "LangID=da\r\n");
    user.write("svenska.lng", "LangID=sv\r\nLanguage=Svenska\r\n");
    user.write("Suomi.lng", "LangID=fi\r\n");

    // Six entries: the three built-ins plus Dansk, Suomi and the user's svenska.lng, in LangID
    // order da, fi, sv. The program folder's English.lng takes the English entry.
    const std::vector<LanguageEntry> list = build_language_list(program.path(), user.path());
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[1].FilePath, program.path() / "English.lng");
    EXPECT_EQ(list[3].FilePath, program.path() / "Dansk.lng");
    EXPECT_EQ(list[4].FilePath, user.path() / "Suomi.lng");
    EXPECT_EQ(list[5].FilePath, user.path() / "svenska.lng");

    // The same folder twice (a portable copy keeps its settings beside the
    // program) lists each file once.
    EXPECT_EQ(build_language_list(program.path(), program.path() / ".").size(), 5u);
}

// Both a 40-letter Language line and a 30-letter file name are cut to kMaxLanguageName.
TEST(BuildLanguageList, NamesAreCutTo24Characters) {
    const TempFolder folder;
    folder.write("Long.lng", "Language=" + std::string(40, 'L') + "\r\n");
    folder.write(std::string(30, 'f') + ".lng", "");
    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(list[i].DisplayName.size(), kMaxLanguageName);
        EXPECT_EQ(list[i].LowerName.size(), kMaxLanguageName);
    }
}

TEST(BuildLanguageList, ProbeSeesOnlyTheFirst4000Bytes) {
    const TempFolder folder;
    std::string file;
    while (file.size() < 3990) file += "; padding comment line\r\n";
    folder.write("late.lng", file + "Language=Too late\r\n");
    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].DisplayName, "late");
}

// The UTF-8 sequence in the file name comes out as the single code-page byte the display name
// expects.
TEST(BuildLanguageList, Utf8FileNamesBecomeCodePageNames) {
    const TempFolder folder;
    folder.write(
        "Fran\xC3\xA7"
        "ais.lng",
        "");
    const std::vector<LanguageEntry> list = build_language_list(folder.path());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].DisplayName,
              "Fran\xE7"
              "ais");
}

}  // namespace
}  // namespace dialogs
