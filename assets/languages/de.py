"""German: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Deutsch"
VOICE = "de"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Willkommen bei Twirl Gala!",
    "Play!": "Spielen!",
    "More Fun": "Mehr Spiele",
    "Loading...": "Lädt …",
    "Pick a house!": "Wähl ein Haus!",
    "Hi! Welcome to Twirl Gala!": "Hallo! Willkommen bei Twirl Gala!",
    "Tap a house to play!": "Tipp auf ein Haus!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Anziehen, Spa, Schminken, Fotos, Essen und Tanzen auf der Bühne!",
    "Watch a video to open the stage!": "Schau ein Video,\ndann geht\ndie Bühne auf!",
    # Praise
    "Wow!": "Spitze!",
    "So pretty!": "So hübsch!",
    "Beautiful!": "Wunderschön!",
    "Gorgeous!": "Traumhaft!",
    "Lovely!": "Zauberhaft!",
    "Amazing!": "Super!",
    "Perfect!": "Perfekt!",
    "Stunning!": "Toll!",
    "Cool!": "Cool!",
    "Yay!": "Hurra!",
    "Awesome!": "Klasse!",
    "I love it!": "Wie schön!",
    "Congratulations!": "Toll gemacht!",
    "Level Complete!": "Geschafft!",
    "You're a Star!": "Du bist ein Star!",
    # Dress-up
    "Fitting Room": "Umkleide",
    "Done": "Fertig",
    "Pick a dress and drag it onto me!": "Such ein Kleid aus und zieh es mir an!",
    "Now add sparkles!": "Jetzt noch Schmuck und Schuhe!",
    "Let's dress up!": "Auf zur Anprobe!",
    "Here you go!": "Bitte schön!",
    "Ta-da!": "Ta-daa!",
    "How do I look?": "Wie sehe ich aus?",
    # Spa
    "Hair style": "Frisur",
    "Welcome to the spa! Let's pamper her.": "Willkommen im Spa! Wir verwöhnen sie.",
    "Now put on the mask!": "Jetzt kommt die Maske!",
    "Ooh, that feels so fresh!": "Oh, das ist schön frisch!",
    "Dry her face with the towel.": "Trockne ihr Gesicht ab.",
    "Now dry her hair!": "Jetzt föhn ihr die Haare!",
    # Make-up
    "L": "L",
    "R": "R",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Schmink mich schön!\nTipp auf einen Knopf und wähl einen Look!",
    "Then take a photo!": "Dann mach ein Foto!",
    "Make-up time!": "Zeit zum Schminken!",
    # Photo shoot
    "SNAP": "KLICK",
    "Pick a backdrop!": "Wähl einen Hintergrund!",
    "Pick your best photo!": "Wähl dein bestes Foto!",
    "ISSUE 4": "HEFT 4",
    "STYLE STAR!": "STYLE-STAR!",
    "Photo shoot": "Fotoshooting",
    "special!": "Spezial!",
    "10 party looks": "10 Party-Looks",
    "Sparkle tips": "Glitzer-Tipps",
    "NEW!": "NEU!",
    "HOT!": "TOP!",
    "WOW!": "WOW!",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Willkommen im Fotostudio! Wähl einen Hintergrund und mach drei Fotos!",
    "Then make a magazine cover!": "Dann mach ein Titelbild fürs Heft!",
    "Photo shoot time!": "Zeit für Fotos!",
    "Strike a pose!": "Jetzt posieren!",
    "Lovely! One more!": "Schön! Noch eins!",
    # Eating
    "Z": "Z",
    "Day 1": "Tag 1",
    "Day 2": "Tag 2",
    "Day 3": "Tag 3",
    "DAY": "TAG",
    "Diet Plan": "Essensplan",
    "Chicken": "Hähnchen",
    "Sandwich": "Sandwich",
    "Orange juice": "Orangensaft",
    "Apple": "Apfel",
    "Banana": "Banane",
    "Grapes": "Trauben",
    "Watermelon": "Melone",
    "Carrot": "Karotte",
    "Cupcake": "Muffin",
    "Let's eat healthy!": "Wir essen gesund!",
    "Day one diet plan!": "Essensplan für Tag eins!",
    "Day two diet plan!": "Essensplan für Tag zwei!",
    "Day three diet plan!": "Essensplan für Tag drei!",
    "Yummy!": "Lecker!",
    "Delicious!": "Köstlich!",
    "So tasty!": "Schmeckt gut!",
    "I feel great!": "Das tut gut!",
    # Stage
    "Backdrop": "Hintergrund",
    "Garland": "Girlande",
    "Props": "Deko",
    "Done!": "Fertig!",
    "Cheer": "Jubel",
    "Twirl": "Drehung",
    "Kick": "Kick",
    "Disco": "Disco",
    "My Routine": "Mein Tanz",
    "Dance-off!": "Tanz-Duell!",
    "Both are stars!": "Ihr seid beide Stars!",
    "Let's decorate the stage!": "Wir schmücken die Bühne!",
    "Then pick dance moves!": "Dann wähl deine Tanzschritte!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Datenschutz",
    "OK": "OK",
    "Privacy Policy": "Datenschutz",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala fragt nicht nach persönlichen Daten, zeigt keine Werbung und sendet nichts nach außen. Das Spiel speichert nur seine Einstellungen, den Spielstand und das letzte Foto in einem eigenen Ordner auf diesem Computer (~/.local/share/twirlgala; im Browser im Speicher der Seite). Ein Foto kommt nur dann in Ihren Bilder-Ordner, wenn Sie auf den Knopf zum Speichern tippen.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner-Platzhalter: Hier wird keine Werbung gezeigt oder geladen (--ads simulate)",
    "Rewarded video": "Video mit Belohnung",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Dieser Platzhalter steht für das kurze Video, das ein Handy hier zeigen würde. Er zeigt nichts von außen und sendet nichts. Ist der Balken voll, tippen Sie für die Belohnung auf „Fertig“.",
    "Ask a grown-up": "Frag einen Erwachsenen",
    "Full policy: www.mopsalt.com/privacy": "Alles lesen: www.mopsalt.com/privacy",
    "More games soon!": "Bald mehr Spiele!",
    "We will miss you!": "Wir werden dich vermissen!",
    "Do you want to exit?": "Möchtest du aufhören?",
    "Yes": "Ja",
    "No": "Nein",
    "My Twirl Gala look!": "Mein Twirl-Gala-Look!",
    # --- Added with the grown-ups' corner, its question and the break card (reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.":
        "Für Erwachsene: Geben Sie die Antwort ein und tippen Sie auf den Haken.",
    "Not quite. Here is another one.": "Nicht ganz. Hier ist eine neue Aufgabe.",
    "Grown-ups' corner": "Elternbereich",
    "Music": "Musik",
    "Sound effects": "Geräusche",
    "Speech": "Stimmen",
    "Language": "Sprache",
    "The system's": "Systemsprache",
    "Store links and More Fun": "Store-Links und\n„Mehr Spiele“",
    "Shown": "Angezeigt",
    "Hidden": "Ausgeblendet",
    "Play without video breaks": "Ohne Videos spielen",
    "On": "An",
    "Off": "Aus",
    "Full screen at start": "Vollbild beim Start",
    "Keep the picture's shape": "Bildformat beibehalten",
    "Exit lock": "Sperre beim Beenden",
    "Break reminder": "Pausenerinnerung",
    "15 min": "15 Min.",
    "30 min": "30 Min.",
    "45 min": "45 Min.",
    "60 min": "60 Min.",
    "Start again": "Neu beginnen",
    "Clear all progress? Your settings stay.": "Den ganzen Spielstand löschen?\nIhre Einstellungen\nbleiben erhalten.",
    "Time for a break!": "Zeit für eine Pause!",
    "Let's rest our eyes and stretch. See you soon!": "Komm, wir ruhen die Augen aus und strecken uns. Bis bald!",
    # --- Added with the desktop's notification of a saved photo (reviewed) ---
    "Photo saved": "Foto gespeichert",
    "{file} is in {folder}": "{file} liegt in {folder}",
    # --- Added with the message of a second copy of the game (reviewed) ---
    "Twirl Gala is already open": "Twirl Gala ist schon geöffnet",
    "The game is already playing in another window.": "Das Spiel läuft schon in einem anderen Fenster.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Anziehspiel",
    "Care for two girls, dress them up and take their photos":
        "Zwei Mädchen verwöhnen, schick anziehen und fotografieren",
    "dress-up": "Anziehen",
    "makeup": "Schminken",
    "spa": "Spa",
    "fashion": "Mode",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Ein Touch-Spiel in sechs Levels für kleine Kinder: Zwei Mädchen suchen ihre Kleider aus, entspannen im Spa, schminken sich, posieren beim Fotoshooting, essen drei Tage lang gesund und tanzen auf der Bühne.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Für kleine Hände gemacht: große runde Knöpfe, und die beiden Mädchen sagen jede Anleitung laut an. Bevor ein Link aus dem Spiel hinausführt, löst ein Erwachsener eine Einmaleins-Aufgabe.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Die Einstellungen und die gespeicherten Fotos bleiben nur auf diesem Computer. Das Spiel zeigt keine Werbung und sendet nichts nach außen.",
    "The two girls welcome you on the main menu": "Die beiden Mädchen begrüßen Sie im Hauptmenü",
    "Pick a house on the map: six levels to play":
        "Ein Haus auf der Karte wählen: sechs Levels zum Spielen",
    "Dress-up: drag a dress onto a girl": "Anziehen: ein Kleid auf ein Mädchen ziehen",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Schminken: Lippenstift, Kontaktlinsen, Wimpern und Ohrringe",
    "The dance contest on a stage you decorate":
        "Der Tanzwettbewerb auf einer selbst geschmückten Bühne",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Die erste Version: sechs Levels zum Spielen, Texte und gesprochene Sätze in allen Sprachen des Spiels und Fotos, die im Bilder-Ordner gespeichert werden.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Lädt …",
    "Getting ready…": "Gleich geht es los …",
    "Just a moment…": "Einen Moment …",
    "The game could not be loaded. Please check the connection and reload.":
        "Das Spiel konnte nicht geladen werden. Bitte prüfen Sie die Internetverbindung und laden Sie die Seite neu.",
    "The game could not be loaded. Please reload the page.":
        "Das Spiel konnte nicht geladen werden. Bitte laden Sie die Seite neu.",
    "Something went wrong. Please reload the page.":
        "Etwas ist schiefgelaufen. Bitte laden Sie die Seite neu.",
    "Please turn your device": "Bitte drehen Sie Ihr Gerät",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala wird im Querformat gespielt. Drehen Sie das Gerät, dann geht die Show weiter!",
    "This browser cannot play Twirl Gala": "In diesem Browser läuft Twirl Gala nicht",
    "It cannot run WebAssembly, which the game is made of.":
        "Er unterstützt kein WebAssembly, und das braucht das Spiel.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Er kann das Spiel nicht mit WebGL anzeigen (vielleicht ist WebGL ausgeschaltet oder der Grafiktreiber gesperrt).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Bitte versuchen Sie es mit einem aktuellen Chrome, Firefox, Safari oder Edge.",
    "Full screen": "Vollbild",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Dieser Browser speichert hier keinen Spielstand (vielleicht ein privates Fenster?). Wenn Sie die Seite verlassen, beginnt das Spiel beim nächsten Mal neu.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Auf diesem Gerät ist kein Platz mehr für den Spielstand. Wenn Sie Speicherplatz freigeben, speichert das Spiel wieder.",
    "Progress could not be saved just now. The game keeps trying.":
        "Der Spielstand konnte gerade nicht gespeichert werden. Das Spiel versucht es von selbst weiter.",
    "Saved progress could not be read, so the game started afresh.":
        "Der gespeicherte Spielstand konnte nicht gelesen werden, daher hat das Spiel neu begonnen.",
    "Twirl Gala is open somewhere else": "Twirl Gala ist schon woanders geöffnet",
    "The game is already playing in another tab or window.":
        "Das Spiel läuft schon in einem anderen Tab oder Fenster.",
    "The game is now playing in another tab or window.":
        "Das Spiel läuft jetzt in einem anderen Tab oder Fenster.",
    "Play here": "Hier spielen",
}
