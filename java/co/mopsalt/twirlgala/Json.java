package co.mopsalt.twirlgala;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The little JSON the Java side needs: reading an envelope into maps, lists, strings, numbers
 * (as Double), booleans and null, and quoting a string for the answers it writes.
 */
final class Json {
    private final String text;
    private int at;
    private int depth;

    private static final int MAX_DEPTH = 512;

    private Json(String text) {
        this.text = text;
    }

    /** The value of a whole JSON text; throws IllegalArgumentException on malformed text. */
    static Object parse(String text) {
        Json json = new Json(text);
        json.skipBlanks();
        Object value = json.value();
        json.skipBlanks();
        if (json.at != text.length()) throw json.fault("text after the value");
        return value;
    }

    /** A JSON string literal of s; every character outside printable ASCII is escaped. */
    static String quote(String s) {
        StringBuilder out = new StringBuilder(s.length() + 2).append('"');
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c >= 0x20 && c < 0x7f) out.append(c);
            else out.append(String.format("\\u%04x", (int) c));
        }
        return out.append('"').toString();
    }

    private IllegalArgumentException fault(String what) {
        return new IllegalArgumentException(what + " at offset " + at);
    }

    private void skipBlanks() {
        while (at < text.length()) {
            char c = text.charAt(at);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            at++;
        }
    }

    private Object value() {
        if (at >= text.length()) throw fault("value expected");
        char c = text.charAt(at);
        switch (c) {
            case '{': return object();
            case '[': return array();
            case '"': return string();
            case 't': return word("true", Boolean.TRUE);
            case 'f': return word("false", Boolean.FALSE);
            case 'n': return word("null", null);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return number();
                throw fault("unexpected '" + c + "'");
        }
    }

    private Object word(String word, Object value) {
        if (!text.startsWith(word, at)) throw fault(word + " expected");
        at += word.length();
        return value;
    }

    private void enter() {
        if (++depth > MAX_DEPTH) throw fault("nested too deeply");
        at++;
        skipBlanks();
    }

    private Map<String, Object> object() {
        enter();
        Map<String, Object> out = new LinkedHashMap<>();
        if (at < text.length() && text.charAt(at) == '}') {
            at++;
            depth--;
            return out;
        }
        while (true) {
            if (at >= text.length() || text.charAt(at) != '"') throw fault("member name expected");
            String key = string();
            skipBlanks();
            expect(':');
            skipBlanks();
            out.put(key, value());
            skipBlanks();
            if (at < text.length() && text.charAt(at) == ',') {
                at++;
                skipBlanks();
                continue;
            }
            expect('}');
            depth--;
            return out;
        }
    }

    private List<Object> array() {
        enter();
        List<Object> out = new ArrayList<>();
        if (at < text.length() && text.charAt(at) == ']') {
            at++;
            depth--;
            return out;
        }
        while (true) {
            out.add(value());
            skipBlanks();
            if (at < text.length() && text.charAt(at) == ',') {
                at++;
                skipBlanks();
                continue;
            }
            expect(']');
            depth--;
            return out;
        }
    }

    private void expect(char c) {
        if (at >= text.length() || text.charAt(at) != c) throw fault("'" + c + "' expected");
        at++;
    }

    private String string() {
        at++;
        StringBuilder out = new StringBuilder();
        while (true) {
            if (at >= text.length()) throw fault("unterminated string");
            char c = text.charAt(at++);
            if (c == '"') return out.toString();
            if (c < 0x20) throw fault("control character in string");
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (at >= text.length()) throw fault("unterminated escape");
            char e = text.charAt(at++);
            switch (e) {
                case '"': case '\\': case '/': out.append(e); break;
                case 'b': out.append('\b'); break;
                case 'f': out.append('\f'); break;
                case 'n': out.append('\n'); break;
                case 'r': out.append('\r'); break;
                case 't': out.append('\t'); break;
                case 'u':
                    if (at + 4 > text.length()) throw fault("short \\u escape");
                    try {
                        out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
                    } catch (NumberFormatException ex) {
                        throw fault("bad \\u escape");
                    }
                    at += 4;
                    break;
                default: throw fault("bad escape");
            }
        }
    }

    private Double number() {
        int start = at;
        if (text.charAt(at) == '-') at++;
        while (at < text.length() && "0123456789.eE+-".indexOf(text.charAt(at)) >= 0) at++;
        try {
            return Double.valueOf(text.substring(start, at));
        } catch (NumberFormatException ex) {
            throw fault("bad number");
        }
    }
}
