"""Italian: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The player is addressed as a girl (benvenuta, bravissima), with tu; the texts for grown-ups (the
privacy text, the video stand-in, the grown-ups' question) use Lei, with Lei and Sua in capitals so
that they are never read as the girl. The voice spells "spa" as letters (S.p.A.), so the spoken
lines say "centro benessere" or "coccole" instead.
"""
NAME = "Italiano"
VOICE = "it"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Benvenuta al Twirl Gala!",
    "Play!": "Gioca!",
    "More Fun": "Altri giochi",
    "Loading...": "Caricamento…",
    "Pick a house!": "Scegli una casetta!",
    "Hi! Welcome to Twirl Gala!": "Ciao! Benvenuta al Twirl Gala!",
    "Tap a house to play!": "Tocca una casetta per giocare!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Vestiti, coccole, trucco, foto, pasti sani e danza sul palco!",
    "Watch a video to open the stage!": "Guarda un video per aprire il palco!",
    # Praise
    "Wow!": "Uau!",
    "So pretty!": "Che carino!",
    "Beautiful!": "Bellissimo!",
    "Gorgeous!": "Stupenda!",
    "Lovely!": "Che bella!",
    "Amazing!": "Favolosa!",
    "Perfect!": "Perfetta!",
    "Stunning!": "Meravigliosa!",
    "Cool!": "Che forte!",
    "Yay!": "Evviva!",
    "Awesome!": "Fantastico!",
    "I love it!": "Mi piace tanto!",
    "Congratulations!": "Bravissima!",
    "Level Complete!": "Livello superato!",
    "You're a Star!": "Sei una stella!",
    # Dress-up
    "Fitting Room": "Camerino",
    "Done": "Fatto",
    "Pick a dress and drag it onto me!": "Scegli un vestito e trascinalo su di me!",
    "Now add sparkles!": "E ora gli accessori!",
    "Let's dress up!": "Proviamo i vestiti!",
    "Here you go!": "Ecco, tieni!",
    "Ta-da!": "Tadà!",
    "How do I look?": "Come sto?",
    # Spa
    "Hair style": "Pettinatura",
    "Welcome to the spa! Let's pamper her.": "Benvenuta al centro benessere! Coccoliamola.",
    "Now put on the mask!": "Ora mettile la maschera!",
    "Ooh, that feels so fresh!": "Oh, che bel fresco!",
    "Dry her face with the towel.": "Asciugale il viso con l’asciugamano.",
    "Now dry her hair!": "Ora asciugale i capelli!",
    # Make-up
    "L": "S",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Truccami tu!\nTocca un bottone e scegli quello che ti piace!",
    "Then take a photo!": "Poi scatta una foto!",
    "Make-up time!": "È l’ora del trucco!",
    # Photo shoot
    "SNAP": "CLIC",
    "Pick a backdrop!": "Scegli uno sfondo!",
    "Pick your best photo!": "Scegli la foto più bella!",
    "ISSUE 4": "NUMERO 4",
    "STYLE STAR!": "STELLA DELLA MODA!",
    "Photo shoot": "Servizio foto",
    "special!": "speciale!",
    "10 party looks": "10 look da festa",
    "Sparkle tips": "Consigli per brillare",
    "NEW!": "NOVITÀ!",
    "HOT!": "TOP!",
    "WOW!": "UAU!",
    "VIP": "VIP",
    "STAR": "STELLA",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Benvenuta al servizio fotografico! Scegli uno sfondo e scatta tre foto!",
    "Then make a magazine cover!": "Poi crea la copertina di una rivista!",
    "Photo shoot time!": "È l’ora delle foto!",
    "Strike a pose!": "Eccomi in posa!",
    "Lovely! One more!": "Che bella! Ancora una!",
    # Eating
    "Z": "Z",
    "Day 1": "Giorno 1",
    "Day 2": "Giorno 2",
    "Day 3": "Giorno 3",
    "DAY": "GIORNO",
    "Diet Plan": "Pasti sani",
    "Chicken": "Pollo",
    "Sandwich": "Tramezzino",
    "Orange juice": "Succo d’arancia",
    "Apple": "Mela",
    "Banana": "Banana",
    "Grapes": "Uva",
    "Watermelon": "Anguria",
    "Carrot": "Carota",
    "Cupcake": "Tortina",
    "Let's eat healthy!": "Mangiamo sano!",
    "Day one diet plan!": "I pasti sani del primo giorno!",
    "Day two diet plan!": "I pasti sani del secondo giorno!",
    "Day three diet plan!": "I pasti sani del terzo giorno!",
    "Yummy!": "Gnam!",
    "Delicious!": "Che buono!",
    "So tasty!": "Buonissimo!",
    "I feel great!": "Sto benissimo!",
    # Stage
    "Backdrop": "Sfondo",
    "Garland": "Festoni",
    "Props": "Addobbi",
    "Done!": "Fatto!",
    "Cheer": "Urrà",
    "Twirl": "Giravolta",
    "Kick": "Slancio",
    "Disco": "Disco",
    "My Routine": "Il mio balletto",
    "Dance-off!": "Gara di ballo!",
    "Both are stars!": "Siete due stelle!",
    "Let's decorate the stage!": "Decoriamo il palco!",
    "Then pick dance moves!": "Poi scegli i passi di danza!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacy",
    "OK": "OK",
    "Privacy Policy": "Privacy",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala non chiede dati personali, non mostra pubblicità e non invia nulla all’esterno. Conserva solo le impostazioni, i progressi di gioco e l’ultima foto, nella propria cartella su questo computer (~/.local/share/twirlgala; nel browser, nello spazio di archiviazione della pagina). Una foto va nella Sua cartella Immagini solo quando Lei tocca il pulsante per salvarla.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner simulato: nessuna pubblicità viene mostrata né scaricata (--ads simulate)",
    "Rewarded video": "Video con premio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Questa schermata sostituisce il breve video che un telefono mostrerebbe qui. Non mostra nulla che venga dall’esterno e non invia nulla a nessuno. Quando la barra è piena, tocchi «Fatto» per ricevere il premio.",
    "Ask a grown-up": "Chiama un adulto",
    "Full policy: www.mopsalt.com/privacy": "Informativa completa: www.mopsalt.com/privacy",
    "More games soon!": "Presto altri giochi!",
    "We will miss you!": "Ci mancherai!",
    "Do you want to exit?": "Vuoi uscire?",
    "Yes": "Sì",
    "No": "No",
    "My Twirl Gala look!": "Il mio look Twirl Gala!",
    "Photo saved": "Foto salvata",
    "{file} is in {folder}": "{file} si trova in {folder}",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Per gli adulti:\nscriva la risposta e tocchi la spunta.",
    "Not quite. Here is another one.": "Non è esatto. Ecco un’altra domanda.",
    "Grown-ups' corner": "L’angolo degli adulti",
    "Music": "Musica",
    "Sound effects": "Effetti sonori",
    "Speech": "Voci",
    "Language": "Lingua",
    "The system's": "Lingua del sistema",
    "Store links and More Fun": "Link agli store e\u00a0«Altri\u00a0giochi»",
    "Shown": "Visibili",
    "Hidden": "Nascosti",
    "Play without video breaks": "Giocare senza video",
    "On": "Sì",
    "Off": "No",
    "Full screen at start": "Schermo intero all’avvio",
    "Keep the picture's shape": "Mantenere le proporzioni",
    "Exit lock": "Blocco dell’uscita",
    "Break reminder": "Promemoria per le pause",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Ricominciare",
    "Clear all progress? Your settings stay.": "Cancellare tutti i progressi?\nLe impostazioni non cambiano.",
    "Time for a break!": "È ora di fare una pausa!",
    "Let's rest our eyes and stretch. See you soon!": "Riposiamo gli occhi\ne stiracchiamoci un po’. A presto!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Twirl Gala è già aperto",
    "The game is already playing in another window.": "Il gioco è già in corso in un’altra finestra.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Gioco di moda",
    "Care for two girls, dress them up and take their photos":
        "Si prenda cura di due bambine, le vesta e le fotografi",
    "dress-up": "vestiti",
    "makeup": "trucco",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un gioco touch in sei livelli per i più piccoli: due bambine scelgono i vestiti, si rilassano alla spa, provano il trucco, posano per un servizio fotografico, seguono tre giorni di pasti sani e ballano sul palco.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Pensato per mani piccole: grandi pulsanti rotondi, e le due bambine dicono ad alta voce ogni istruzione. Prima che un link porti fuori dal gioco, un adulto deve rispondere a una domanda sulle tabelline.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Le impostazioni e le foto salvate dal gioco restano solo su questo computer. Il gioco non mostra pubblicità e non invia nulla all’esterno.",
    "The two girls welcome you on the main menu": "Le due bambine danno il benvenuto nel menù principale",
    "Pick a house on the map: six levels to play": "Scelga una casetta sulla mappa: sei livelli da giocare",
    "Dress-up: drag a dress onto a girl": "Camerino: trascini un vestito su una bambina",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Trucco: rossetto, lenti colorate, ciglia e orecchini",
    "The dance contest on a stage you decorate": "La gara di ballo, su un palco da decorare",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Prima versione: sei livelli da giocare, testi e voci in tutte le lingue del gioco, salvataggio delle foto nella cartella Immagini.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Caricamento…",
    "Getting ready…": "Preparazione…",
    "Just a moment…": "Un momento…",
    "The game could not be loaded. Please check the connection and reload.":
        "Non è stato possibile caricare il gioco. Controlli la connessione e ricarichi la pagina.",
    "The game could not be loaded. Please reload the page.":
        "Non è stato possibile caricare il gioco. Ricarichi la pagina.",
    "Something went wrong. Please reload the page.": "Qualcosa è andato storto. Ricarichi la pagina.",
    "Please turn your device": "Ruoti il dispositivo, per favore",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala si gioca in orizzontale. Ruoti il dispositivo e lo spettacolo continua!",
    "This browser cannot play Twirl Gala": "Questo browser non può avviare Twirl Gala",
    "It cannot run WebAssembly, which the game is made of.":
        "Non supporta WebAssembly, la tecnologia su cui si basa il gioco.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Non riesce a usare WebGL per disegnare il gioco (forse è disattivato, oppure il driver grafico è bloccato).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Provi una versione recente di Chrome, Firefox, Safari o Edge.",
    "Full screen": "Schermo intero",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Questo browser non conserva i progressi (forse è attiva la navigazione privata?), quindi andranno persi quando si chiude la pagina.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Non c’è più spazio per salvare i progressi. Liberi un po’ di spazio su questo dispositivo e il gioco riprenderà a salvarli.",
    "Progress could not be saved just now. The game keeps trying.":
        "Per ora non è stato possibile salvare i progressi. Il gioco continua a provarci.",
    "Saved progress could not be read, so the game started afresh.":
        "Non è stato possibile leggere i progressi salvati, quindi il gioco è ripartito da capo.",
    "Twirl Gala is open somewhere else": "Twirl Gala è aperto altrove",
    "The game is already playing in another tab or window.":
        "Il gioco è già in corso in un’altra scheda o finestra.",
    "The game is now playing in another tab or window.":
        "Ora il gioco continua in un’altra scheda o finestra.",
    "Play here": "Gioca qui",
}
