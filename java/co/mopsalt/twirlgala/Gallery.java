package co.mopsalt.twirlgala;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.security.SecureRandom;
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
     * and answers the new file. Never replaces a file and never follows a link: the bytes go to a
     * fresh hidden file first (created new, so nothing planted under its name is opened), which
     * then claims the first free name; a reader never sees half a photo under that name. A source
     * that is a link is refused.
     */
    static Path copyStamped(Path source, Path folder, LocalDateTime when) throws IOException {
        Files.createDirectories(folder);
        Path part = freshPart(folder);
        try {
            try (InputStream in = Files.newInputStream(source, LinkOption.NOFOLLOW_LINKS);
                 OutputStream out = Files.newOutputStream(part, StandardOpenOption.WRITE)) {
                in.transferTo(out);
            }
            String stem = "TwirlGala-" + STAMP.format(when);
            for (int n = 1; n < 10000; n++) {
                Path target = folder.resolve(n == 1 ? stem + ".png" : stem + "-" + n + ".png");
                if (claim(target, part)) return target;
            }
            throw new IOException("no free name for " + stem + " in " + folder);
        } finally {
            Files.deleteIfExists(part);
        }
    }

    private static final SecureRandom RANDOM = new SecureRandom();

    /** A new empty ".TwirlGala-XXXXXXXX.part" in folder, made by this call (never one already there). */
    private static Path freshPart(Path folder) throws IOException {
        for (int tries = 0; ; tries++) {
            Path part = folder.resolve(String.format(".TwirlGala-%08x.part", RANDOM.nextInt()));
            try {
                Files.newOutputStream(part, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE).close();
                return part;
            } catch (FileAlreadyExistsException taken) {
                if (tries > 100) throw taken;
            }
        }
    }

    /**
     * Gives part the name target unless something (a file, a link) is there already: a hard link
     * is made only where nothing is. A folder that has no hard links gets a plain move, checked
     * first.
     */
    private static boolean claim(Path target, Path part) throws IOException {
        try {
            Files.createLink(target, part);
            return true;
        } catch (FileAlreadyExistsException taken) {
            return false;
        } catch (UnsupportedOperationException | IOException noLinks) {
            if (Files.exists(target, LinkOption.NOFOLLOW_LINKS)) return false;
            Files.move(part, target);
            return true;
        }
    }
}
