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
 * System properties:
 *   twirlgala.bridge.silent   "true": receive and record, but answer and do nothing
 *   twirlgala.writable        the game's writable folder (where the capture file is)
 *   twirlgala.pictures        the folder saved photos go to (default: the XDG pictures folder)
 *   twirlgala.bannerHeight    the banner height reported, in device pixels (default 64)
 *   twirlgala.answerDelayMs   the delay before an answer (default 400)
 *   twirlgala.videoMs         how long a rewarded video "plays" (default 3000)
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
            log(name + " (silent: no answer)");
            return;
        }
        serve(name, params);
    }

    private static void serve(String name, Object params) {
        long delay = Long.getLong("twirlgala.answerDelayMs", 400);
        switch (name) {
            case "loadAdMobBanner":
                if (params == null) {
                    log("loadAdMobBanner: banner loaded");
                    break;
                }
                String height = String.valueOf(Integer.getInteger("twirlgala.bannerHeight", 64));
                log("loadAdMobBanner: banner of " + height + " pixels");
                later(delay, () -> answer("returnFromBanner", height));
                break;
            case "callUnityAd10":
                log("callUnityAd10: playing rewarded video 10");
                later(delay, () -> answer("returnFromUnity", "0"));
                later(delay + Long.getLong("twirlgala.videoMs", 3000), () -> answer("returnFromUnity", "10"));
                break;
            case "savePhoto":
                later(0, AndroidNDKHelper::savePhoto);
                break;
            default:
                log(name);
        }
    }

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
            log("savePhoto: saved " + Gallery.copyStamped(source, folder, LocalDateTime.now()));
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

    private static void log(String line) {
        System.err.println("[java] " + line);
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
