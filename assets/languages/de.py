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
    "Loading...": "Lädt...",
    "Pick a house!": "Wähl ein Haus!",
    "Hi! Welcome to Twirl Gala!": "Hallo! Willkommen bei Twirl Gala!",
    "Tap a house to play!": "Tipp auf ein Haus!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Kleider, Spa, Schminke, Fotos, Essen und Tanz!",
    "Watch a video to open the stage!": "Schau ein Video, dann geht die Bühne auf!",
    # Praise
    "Wow!": "Wow!",
    "So pretty!": "So hübsch!",
    "Beautiful!": "Wunderschön!",
    "Gorgeous!": "Traumhaft!",
    "Lovely!": "Zauberhaft!",
    "Amazing!": "Super!",
    "Perfect!": "Perfekt!",
    "Stunning!": "Toll!",
    "Cool!": "Cool!",
    "Yay!": "Juhu!",
    "Awesome!": "Klasse!",
    "I love it!": "Ich liebe es!",
    "Congratulations!": "Toll gemacht!",
    "Level Complete!": "Geschafft!",
    "You're a Star!": "Du bist ein Star!",
    # Dress-up
    "Fitting Room": "Umkleide",
    "Done": "Fertig",
    "Pick a dress and drag it onto me!": "Such ein Kleid aus und zieh es zu mir!",
    "Now add sparkles!": "Jetzt noch Glitzer!",
    "Let's dress up!": "Wir ziehen uns an!",
    "Here you go!": "Bitte schön!",
    "Ta-da!": "Tadaa!",
    "How do I look?": "Wie sehe ich aus?",
    # Spa
    "Hair style": "Frisur",
    "Welcome to the spa! Let's pamper her.": "Willkommen im Spa! Wir verwöhnen sie.",
    "Now put on the mask!": "Jetzt die Maske!",
    "Ooh, that feels so fresh!": "Oh, wie frisch!",
    "Dry her face with the towel.": "Trockne ihr Gesicht ab.",
    "Now dry her hair!": "Jetzt die Haare föhnen!",
    # Make-up
    "L": "L",
    "R": "R",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Schmink mich! Tipp auf eine Box und wähl aus!",
    "Then take a photo!": "Dann mach ein Foto!",
    "Make-up time!": "Zeit zum Schminken!",
    # Photo shoot
    "SNAP": "KLICK",
    "Pick a backdrop!": "Wähl einen Hintergrund!",
    "Pick your best photo!": "Wähl dein bestes Foto!",
    "ISSUE 4": "HEFT 4",
    "STYLE STAR!": "STYLE-STAR!",
    "Photo shoot": "Fotoshooting",
    "special!": "extra!",
    "10 party looks": "10 Party-Looks",
    "Sparkle tips": "Glitzer-Tipps",
    "NEW!": "NEU!",
    "HOT!": "TOP!",
    "WOW!": "WOW!",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Fotoshooting! Wähl einen Hintergrund und mach drei Fotos!",
    "Then make a magazine cover!": "Dann mach ein Titelbild!",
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
    "Day one diet plan!": "Der Plan für Tag eins!",
    "Day two diet plan!": "Der Plan für Tag zwei!",
    "Day three diet plan!": "Der Plan für Tag drei!",
    "Yummy!": "Lecker!",
    "Delicious!": "Köstlich!",
    "So tasty!": "Mmh, fein!",
    "I feel great!": "Mir geht's super!",
    # Stage
    "Backdrop": "Kulisse",
    "Garland": "Girlande",
    "Props": "Deko",
    "Done!": "Fertig!",
    "Cheer": "Jubel",
    "Twirl": "Drehen",
    "Kick": "Kick",
    "Disco": "Disco",
    "My Routine": "Mein Tanz",
    "Dance-off!": "Tanz-Duell!",
    "Both are stars!": "Ihr seid beide Stars!",
    "Let's decorate the stage!": "Wir schmücken die Bühne!",
    "Then pick dance moves!": "Dann wähl die Tanzschritte!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Datenschutz",
    "OK": "OK",
    "Privacy Policy": "Datenschutz",
    "Twirl Gala never asks for your name, e-mail or any other personal details. The photos you take stay on this device, and go to your gallery only when you tap save. The game shows ads from our advertising partners, who may use this device's advertising ID to choose them; you can reset that ID in the device settings.":
        "Twirl Gala fragt nie nach deinem Namen, deiner E-Mail oder anderen persönlichen Daten. "
        "Deine Fotos bleiben auf diesem Gerät und kommen nur in deine Galerie, wenn du auf "
        "Speichern tippst. Das Spiel zeigt Werbung unserer Partner, die dafür die Werbe-ID dieses "
        "Geräts nutzen können; du kannst sie in den Einstellungen des Geräts zurücksetzen.",
    "Full policy: www.mopsalt.com/privacy": "Alles lesen: www.mopsalt.com/privacy",
    "More games soon!": "Bald mehr Spiele!",
    "We will miss you!": "Wir werden dich vermissen!",
    "Do you want to exit?": "Möchtest du gehen?",
    "Yes": "Ja",
    "No": "Nein",
    "My Twirl Gala look!": "Mein Twirl-Gala-Look!",
    # The desktop host's stand-ins and the grown-ups' question
    'Banner stand-in: no advertisement is shown or fetched (--ads simulate)':
        'Banner-Platzhalter: Es wird keine Werbung gezeigt oder geladen (--ads simulate)',
    'Rewarded video':
        'Belohnungsvideo',
    'A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.':
        'Hier würde ein Handy ein kurzes Video zeigen. Nichts wird von jemandem gezeigt oder an jemanden gesendet. Wenn der Balken voll ist, tippe auf Fertig für die Belohnung.',
    'Ask a grown-up':
        'Frag einen Erwachsenen',
    'This link leaves the game. To go on, tap the answer:':
        'Dieser Link verlässt das Spiel. Tippe zum Weitermachen auf die Antwort:',
    'Cancel': 'Abbrechen',
}
