# Zips a folder the same bit for bit whoever builds it and wherever: its
# files in the order of their names, whatever order the file system lists
# them in, each with its mode and the time of the last commit
# (SOURCE_DATE_EPOCH), and nothing of who owns them. CMake's archiver
# writes the owner's user and group ids into every entry. Sourced by the
# scripts that write zips; the zip package must be installed.
zip_folder() { # parent folder, folder name inside it, zip to write
    local parent=$1 name=$2 zip=$3
    rm -f "$zip"
    (
        cd "$parent"
        find "$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
        # DOS times are local: UTC, so that the zip's times are the same
        # in any time zone. -X leaves out the owner and extra times.
        find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q "$zip" -@
    )
}
