package co.mopsalt.twirlgala;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import java.util.List;
import java.util.Map;

/** The desktop's gallery: the user's pictures folder, and copies into it that never overwrite. */
final class Gallery {
    private Gallery() {}

    private static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss");

    /**
     * The pictures folder: the XDG user-dirs entry XDG_PICTURES_DIR when there is one that is not
     * the home folder itself, else ~/Pictures.
     */
    static Path picturesFolder(Map<String, String> env) {
        String home = env.getOrDefault("HOME", System.getProperty("user.home"));
        String config = env.get("XDG_CONFIG_HOME");
        Path dirs = (config == null || config.isEmpty() ? Paths.get(home, ".config") : Paths.get(config))
                .resolve("user-dirs.dirs");
        String named = null;
        try {
            named = picturesEntry(Files.readAllLines(dirs, StandardCharsets.UTF_8), home);
        } catch (IOException ex) {
            // No user-dirs file: the usual folder.
        }
        Path homePath = Paths.get(home);
        if (named != null && !named.isEmpty() && !Paths.get(named).equals(homePath)) return Paths.get(named);
        return homePath.resolve("Pictures");
    }

    /** The XDG_PICTURES_DIR value of a user-dirs.dirs file, with $HOME expanded; null when absent. */
    static String picturesEntry(List<String> lines, String home) {
        String found = null;
        for (String raw : lines) {
            String line = raw.trim();
            if (!line.startsWith("XDG_PICTURES_DIR=")) continue;
            String value = line.substring("XDG_PICTURES_DIR=".length()).trim();
            if (value.length() < 2 || !value.startsWith("\"") || !value.endsWith("\"")) continue;
            value = value.substring(1, value.length() - 1).replace("\\\"", "\"");
            if (value.startsWith("$HOME")) value = home + value.substring("$HOME".length());
            else if (!value.startsWith("/")) continue;
            found = value;
        }
        return found;
    }

    /**
     * Copies source into folder as "TwirlGala-<date>-<time>.png" (then "-2", "-3", ... when taken)
     * and answers the new file. Never replaces a file: a name is claimed by the copy itself.
     */
    static Path copyStamped(Path source, Path folder, LocalDateTime when) throws IOException {
        Files.createDirectories(folder);
        String stem = "TwirlGala-" + STAMP.format(when);
        for (int n = 1; n < 10000; n++) {
            Path target = folder.resolve(n == 1 ? stem + ".png" : stem + "-" + n + ".png");
            try {
                return Files.copy(source, target);
            } catch (FileAlreadyExistsException taken) {
                // try the next name
            }
        }
        throw new IOException("no free name for " + stem + " in " + folder);
    }
}
