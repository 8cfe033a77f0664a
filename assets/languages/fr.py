"""French: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Français"
VOICE = "fr-fr"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Bienvenue au Twirl Gala !",
    "Play!": "Jouer !",
    "More Fun": "Autres jeux",
    "Loading...": "Chargement…",
    "Pick a house!": "Choisis une maison !",
    "Hi! Welcome to Twirl Gala!": "Coucou ! Bienvenue au Twirl Gala !",
    "Tap a house to play!": "Touche une maison pour jouer !",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Robes, spa, maquillage, photos, repas, et un spectacle de danse !",
    "Watch a video to open the stage!": "Regarde une vidéo pour ouvrir la scène !",
    # Praise
    "Wow!": "Waouh !",
    "So pretty!": "Trop jolie !",
    "Beautiful!": "Magnifique !",
    "Gorgeous!": "Superbe !",
    "Lovely!": "Ravissante !",
    "Amazing!": "Génial !",
    "Perfect!": "Parfait !",
    "Stunning!": "Sublime !",
    "Cool!": "Super !",
    "Yay!": "Youpi !",
    "Awesome!": "Génial !",
    "I love it!": "J’adore !",
    "Congratulations!": "Bravo !",
    "Level Complete!": "Niveau réussi !",
    "You're a Star!": "Tu es une star !",
    # Dress-up
    "Fitting Room": "Cabine",
    "Done": "Fini",
    "Pick a dress and drag it onto me!": "Choisis une robe et glisse-la sur moi !",
    "Now add sparkles!": "Maintenant, les accessoires !",
    "Let's dress up!": "On essaie des robes !",
    "Here you go!": "Tiens, pour toi !",
    "Ta-da!": "Et voilà !",
    "How do I look?": "Ça me va bien ?",
    # Spa
    "Hair style": "Coiffure",
    "Welcome to the spa! Let's pamper her.": "Bienvenue au spa ! On la chouchoute.",
    "Now put on the mask!": "Maintenant, le masque !",
    "Ooh, that feels so fresh!": "Oh, c’est tout frais !",
    "Dry her face with the towel.": "Sèche son visage avec la serviette.",
    "Now dry her hair!": "Sèche-lui les cheveux !",
    # Make-up
    "L": "G",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Maquille-moi !\nTouche une boîte, puis un look !",
    "Then take a photo!": "Puis prends une photo !",
    "Make-up time!": "C’est l’heure du maquillage !",
    # Photo shoot
    "SNAP": "CLIC",
    "Pick a backdrop!": "Choisis un décor !",
    "Pick your best photo!": "Choisis ta plus belle photo !",
    "ISSUE 4": "NUMÉRO 4",
    "STYLE STAR!": "STAR DU STYLE !",
    "Photo shoot": "Séance photo",
    "special!": "spéciale !",
    "10 party looks": "10 looks de fête",
    "Sparkle tips": "Astuces paillettes",
    "NEW!": "NOUVEAU !",
    "HOT!": "TOP !",
    "WOW!": "WAOUH !",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "C’est la séance photo ! Choisis un décor et prends trois photos !",
    "Then make a magazine cover!": "Puis crée ta couverture de magazine !",
    "Photo shoot time!": "C’est l’heure des photos !",
    "Strike a pose!": "Prends la pose !",
    "Lovely! One more!": "Superbe ! Encore une !",
    # Eating
    "Z": "Z",
    "Day 1": "Jour 1",
    "Day 2": "Jour 2",
    "Day 3": "Jour 3",
    "DAY": "JOUR",
    "Diet Plan": "Menu santé",
    "Chicken": "Poulet",
    "Sandwich": "Sandwich",
    "Orange juice": "Jus d’orange",
    "Apple": "Pomme",
    "Banana": "Banane",
    "Grapes": "Raisin",
    "Watermelon": "Pastèque",
    "Carrot": "Carotte",
    "Cupcake": "Cupcake",
    "Let's eat healthy!": "On mange sain !",
    "Day one diet plan!": "Premier jour : menu santé !",
    "Day two diet plan!": "Deuxième jour : menu santé !",
    "Day three diet plan!": "Troisième jour : menu santé !",
    "Yummy!": "Miam !",
    "Delicious!": "Délicieux !",
    "So tasty!": "Trop bon !",
    "I feel great!": "Je suis en forme !",
    # Stage
    "Backdrop": "Décor",
    "Garland": "Guirlande",
    "Props": "Accessoires",
    "Done!": "Fini !",
    "Cheer": "Hourra",
    "Twirl": "Pirouette",
    "Kick": "Battement",
    "Disco": "Disco",
    "My Routine": "Ma danse",
    "Dance-off!": "Concours de danse !",
    "Both are stars!": "Deux vraies stars !",
    "Let's decorate the stage!": "On décore la scène !",
    "Then pick dance moves!": "Puis choisis les pas de danse !",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Vie privée",
    "OK": "OK",
    "Privacy Policy": "Vie privée",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala ne demande aucune donnée personnelle, n’affiche aucune publicité et n’envoie rien nulle part. Il ne garde que ses réglages, la progression et la dernière photo, dans son propre dossier sur cet ordinateur (~/.local/share/twirlgala ; dans un navigateur, le stockage propre à la page). Une photo ne va dans votre dossier Images que si vous touchez le bouton d’enregistrement.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Bannière factice : aucune publicité n’est affichée ni téléchargée (--ads simulate)",
    "Rewarded video": "Vidéo avec récompense",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Cet écran remplace la courte vidéo qu’un téléphone passerait ici. Il ne montre rien venant de l’extérieur et n’envoie rien à personne. Quand la barre est pleine, touchez Fini pour la récompense.",
    "Ask a grown-up": "Demande à un adulte",
    "Full policy: www.mopsalt.com/privacy": "En savoir plus : www.mopsalt.com/privacy",
    "More games soon!": "D’autres jeux bientôt !",
    "We will miss you!": "Tu vas nous manquer !",
    "Do you want to exit?": "Tu veux partir ?",
    "Yes": "Oui",
    "No": "Non",
    "My Twirl Gala look!": "Mon look Twirl Gala !",
    # --- Added with the grown-ups' corner, its question and the break card (reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.":
        "Pour les adultes : tapez la réponse, puis touchez la coche.",
    "Not quite. Here is another one.": "Pas tout à fait. Voici une autre question.",
    "Grown-ups' corner": "Le coin des adultes",
    "Music": "Musique",
    "Sound effects": "Effets sonores",
    "Speech": "Voix",
    "Language": "Langue",
    "The system's": "Langue du système",
    "Store links and More Fun": "Liens vers la boutique (Autres jeux)",
    "Shown": "Affichés",
    "Hidden": "Masqués",
    "Play without video breaks": "Jouer sans les vidéos",
    "On": "Activé",
    "Off": "Désactivé",
    "Full screen at start": "Plein écran au démarrage",
    "Keep the picture's shape": "Garder les proportions de l’image",
    "Exit lock": "Verrou de sortie",
    "Break reminder": "Rappel de pause",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Recommencer",
    "Clear all progress? Your settings stay.": "Effacer toute la progression ? Vos réglages sont conservés.",
    "Time for a break!": "C’est l’heure de la pause !",
    "Let's rest our eyes and stretch. See you soon!": "On repose nos yeux et on s’étire.\nÀ bientôt !",
    # --- Added with the desktop's notification of a saved photo (reviewed) ---
    "Photo saved": "Photo enregistrée",
    "{file} is in {folder}": "{file} se trouve dans {folder}",
    # --- Added with the message of a second copy of the game (reviewed) ---
    "Twirl Gala is already open": "Twirl Gala est déjà ouvert",
    "The game is already playing in another window.": "Le jeu est déjà lancé dans une autre fenêtre.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Jeu d’habillage",
    "Care for two girls, dress them up and take their photos":
        "Prenez soin de deux filles, habillez-les et photographiez-les",
    "dress-up": "habillage",
    "makeup": "maquillage",
    "spa": "spa",
    "fashion": "mode",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un jeu tactile en six niveaux pour les jeunes enfants : deux filles choisissent leurs tenues, se détendent au spa, essaient du maquillage, posent pour une séance photo, suivent un menu santé de trois jours et dansent sur scène.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Conçu pour les petites mains : de grands boutons ronds, et les deux filles disent chaque consigne à voix haute. Avant d’ouvrir un lien qui mène hors du jeu, un adulte doit résoudre une multiplication.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Le jeu garde ses réglages et les photos qu’il enregistre uniquement sur cet ordinateur. Il n’affiche aucune publicité et n’envoie rien nulle part.",
    "The two girls welcome you on the main menu":
        "Les deux filles vous accueillent dans le menu principal",
    "Pick a house on the map: six levels to play":
        "Choisissez une maison sur la carte : six niveaux à découvrir",
    "Dress-up: drag a dress onto a girl": "Habillage : glissez une robe sur une fille",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Maquillage : rouge à lèvres, lentilles de couleur, cils et boucles d’oreilles",
    "The dance contest on a stage you decorate":
        "Le concours de danse sur une scène que vous décorez",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Première version : six niveaux, les textes et les voix dans toutes les langues du jeu, et les photos enregistrées dans le dossier Images.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Chargement…",
    "Getting ready…": "Préparation…",
    "Just a moment…": "Un instant…",
    "The game could not be loaded. Please check the connection and reload.":
        "Le jeu n’a pas pu être chargé. Vérifiez votre connexion Internet, puis rechargez la page.",
    "The game could not be loaded. Please reload the page.":
        "Le jeu n’a pas pu être chargé. Rechargez la page.",
    "Something went wrong. Please reload the page.": "Un problème est survenu. Rechargez la page.",
    "Please turn your device": "Tournez votre appareil",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala se joue à l’horizontale. Tournez l’appareil et le spectacle continue !",
    "This browser cannot play Twirl Gala": "Ce navigateur ne peut pas lancer Twirl Gala",
    "It cannot run WebAssembly, which the game is made of.":
        "Il ne prend pas en charge WebAssembly, dont le jeu a besoin pour fonctionner.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Il ne peut pas afficher le jeu avec WebGL (WebGL est peut-être désactivé, ou le pilote graphique est bloqué).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Essayez une version récente de Chrome, Firefox, Safari ou Edge.",
    "Full screen": "Plein écran",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Ce navigateur ne garde pas la progression ici (navigation privée ?) : elle ne sera plus là quand vous reviendrez.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Il n’y a plus de place pour enregistrer la progression. Libérez de l’espace sur cet appareil et le jeu l’enregistrera de nouveau.",
    "Progress could not be saved just now. The game keeps trying.":
        "La progression n’a pas pu être enregistrée. Le jeu réessaie tout seul.",
    "Saved progress could not be read, so the game started afresh.":
        "La progression enregistrée n’a pas pu être lue : le jeu a donc recommencé depuis le début.",
    "Twirl Gala is open somewhere else": "Twirl Gala est ouvert ailleurs",
    "The game is already playing in another tab or window.":
        "Le jeu est déjà lancé dans un autre onglet ou une autre fenêtre.",
    "The game is now playing in another tab or window.":
        "Le jeu continue maintenant dans un autre onglet ou une autre fenêtre.",
    "Play here": "Jouer ici",
}
