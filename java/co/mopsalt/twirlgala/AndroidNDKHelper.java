package co.mopsalt.twirlgala;

import java.nio.file.Path;
import java.nio.file.Paths;
import java.time.LocalDateTime;
import java.util.ArrayDeque;
import java.util.Map;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The app's Java side on a desktop. The game sends message envelopes to RecieveCppMessage; the
 * answers go back through the native CPPNativeCallHandler, always from this class's own thread.
 *
 * What a phone shows over the game (a banner, a video) the desktop host draws: this class asks
 * it through the host's native showOnHost, and the host calls videoFinished when the player has
 * watched the stand-in. A desktop has no advertisements: no banner is reported unless
 * twirlgala.ads is "simulate".
 *
 * System properties:
 *   twirlgala.bridge.silent   "true": receive and record, but answer and do nothing
 *   twirlgala.writable        the game's writable folder (where the capture file is)
 *   twirlgala.pictures        the folder saved photos go to (default: the XDG pictures folder)
 *   twirlgala.ads             "none" (default): no banner; "simulate": a banner is reported and
 *                             the host shows a stand-in while the game shows it
 *   twirlgala.bannerHeight    the banner height reported, in device pixels (default 64)
 *   twirlgala.answerDelayMs   the delay before an answer (default 400)
 *   twirlgala.video           "host": the host plays a stand-in the player finishes; otherwise
 *                             the video counts as watched after twirlgala.videoMs
 *   twirlgala.videoMs         how long a rewarded video "plays" without the host (default 3000)
 *   twirlgala.verbose         "true": log every message, not only failures
 */
public final class AndroidNDKHelper {
    private AndroidNDKHelper() {}

    private static final int KEEP_RECEIVED = 100_000;
    private static final ArrayDeque<String> received = new ArrayDeque<>();
    private static final AtomicInteger pending = new AtomicInteger();
    private static final ScheduledThreadPoolExecutor worker = new ScheduledThreadPoolExecutor(1, task -> {
        Thread thread = new Thread(task, "twirlgala-java-side");
        thread.setDaemon(true);
        return thread;
    });

    /** The game's native entry point: one envelope text. */
    private static native void CPPNativeCallHandler(String envelope);

    /**
     * The desktop host's native side: "banner" with a height in device pixels (0: hidden),
     * "video" with the code to answer once watched, "saved" with a saved photo's path.
     */
    private static native void showOnHost(String what, String value);

    /** The game's receiver: one envelope text, on the game's thread. Returns at once. */
    public static void RecieveCppMessage(String envelope) {
        synchronized (received) {
            if (received.size() == KEEP_RECEIVED) received.removeFirst();
            received.addLast(envelope);
        }
        String name;
        Object params;
        try {
            Object parsed = Json.parse(envelope);
            if (!(parsed instanceof Map)) throw new IllegalArgumentException("not an object");
            Map<?, ?> map = (Map<?, ?>) parsed;
            name = String.valueOf(map.get("calling_method_name"));
            params = map.get("calling_method_params");
        } catch (IllegalArgumentException ex) {
            log("unreadable message (" + ex.getMessage() + "): " + envelope);
            return;
        }
        if (Boolean.getBoolean("twirlgala.bridge.silent")) {
            debug(name + " (silent: no answer)");
            return;
        }
        serve(name, params);
    }

    private static void serve(String name, Object params) {
        long delay = Long.getLong("twirlgala.answerDelayMs", 400);
        boolean simulateAds = "simulate".equals(System.getProperty("twirlgala.ads"));
        String height = String.valueOf(Integer.getInteger("twirlgala.bannerHeight", 64));
        switch (name) {
            case "loadAdMobBanner":
                if (!simulateAds) {
                    debug("loadAdMobBanner: no banner on a desktop");
                } else if (params == null) {
                    debug("loadAdMobBanner: banner loaded");
                } else {
                    debug("loadAdMobBanner: banner of " + height + " pixels");
                    later(delay, () -> answer("returnFromBanner", height));
                }
                break;
            case "showAd":
            case "hideAd":
                debug(name);
                if (simulateAds) later(0, () -> tellHost("banner", name.equals("showAd") ? height : "0"));
                break;
            case "callUnityAd10":
                debug("callUnityAd10: playing rewarded video 10");
                later(delay, () -> answer("returnFromUnity", "0"));
                if ("host".equals(System.getProperty("twirlgala.video"))) {
                    later(delay, () -> {
                        if (!tellHost("video", "10")) answer("returnFromUnity", "10");
                    });
                } else {
                    later(delay + Long.getLong("twirlgala.videoMs", 3000), () -> answer("returnFromUnity", "10"));
                }
                break;
            case "savePhoto":
                later(0, AndroidNDKHelper::savePhoto);
                break;
            default:
                debug(name);
        }
    }

    /** The host has shown the video stand-in to its end: it counts as watched. */
    public static void videoFinished(String code) {
        debug("rewarded video " + code + " watched");
        later(0, () -> answer("returnFromUnity", code));
    }

    /** Asks the host; false (logged once) when no host is bound, as in tests of this class alone. */
    private static boolean tellHost(String what, String value) {
        try {
            showOnHost(what, value);
            return true;
        } catch (UnsatisfiedLinkError ex) {
            if (!noHostLogged) log("no host to show " + what + " (" + ex.getMessage() + ")");
            noHostLogged = true;
            return false;
        }
    }

    private static volatile boolean noHostLogged;

    private static void savePhoto() {
        String writable = System.getProperty("twirlgala.writable");
        if (writable == null || writable.isEmpty()) {
            log("savePhoto: no writable folder was given (twirlgala.writable)");
            return;
        }
        Path source = Paths.get(writable, "GalleryImageName.png");
        String pictures = System.getProperty("twirlgala.pictures");
        Path folder = pictures != null && !pictures.isEmpty() ? Paths.get(pictures)
                                                              : Gallery.picturesFolder(System.getenv());
        try {
            Path saved = Gallery.copyStamped(source, folder, LocalDateTime.now());
            // The host announces it to the player; alone, this class says it in its log.
            if (!tellHost("saved", saved.toString())) log("savePhoto: saved " + saved);
        } catch (Exception ex) {
            log("savePhoto: could not copy " + source + " into " + folder + ": " + ex);
        }
    }

    private static void answer(String name, String bundleId) {
        deliverNow("{\"calling_method_name\":" + Json.quote(name) + ",\"calling_method_params\":{\"bundleid\":"
                   + Json.quote(bundleId) + "}}");
    }

    private static void later(long delayMs, Runnable task) {
        pending.incrementAndGet();
        worker.schedule(() -> {
            try {
                task.run();
            } catch (RuntimeException | LinkageError ex) {
                log("failed: " + ex);
            } finally {
                pending.decrementAndGet();
            }
        }, delayMs, TimeUnit.MILLISECONDS);
    }

    /** A failure or something the player should know: always written. */
    private static void log(String line) {
        System.err.println("[java] " + line);
    }

    /** What the Java side is doing: written with twirlgala.verbose (the game's --verbose). */
    private static void debug(String line) {
        if (Boolean.getBoolean("twirlgala.verbose")) log(line);
    }

    // --- for the host, the scenario runner and tests

    /** Hands an envelope to the game at once, on the calling thread. */
    public static void deliverNow(String envelope) {
        try {
            CPPNativeCallHandler(envelope);
        } catch (UnsatisfiedLinkError ex) {
            log("the game's native entry point is not bound: " + ex.getMessage());
        }
    }

    /** Hands an envelope to the game from this class's own thread, after what is queued. */
    public static void sendToNative(String envelope, int times) {
        later(0, () -> {
            for (int i = 0; i < times; i++) deliverNow(envelope);
        });
    }

    /** Waits until no answer or task is waiting or running; false when timeoutMs ran out first. */
    public static boolean awaitIdle(long timeoutMs) throws InterruptedException {
        long end = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMs);
        while (pending.get() > 0) {
            if (System.nanoTime() >= end) return false;
            Thread.sleep(5);
        }
        return true;
    }

    /** Stops this class's thread: what is queued is dropped, what runs may finish (2 s at most). */
    public static void shutdown() throws InterruptedException {
        worker.shutdownNow();
        worker.awaitTermination(2, TimeUnit.SECONDS);
    }

    /** The envelopes received since the last call, oldest first (the last 100000 at most). */
    public static String[] takeReceived() {
        synchronized (received) {
            String[] out = received.toArray(new String[0]);
            received.clear();
            return out;
        }
    }
}
