"""Brazilian Portuguese: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Português (Brasil)"
VOICE = "pt-br"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Oi, bem-vinda!",
    "Play!": "Jogar!",
    "More Fun": "Mais jogos",
    "Loading...": "Carregando...",
    "Pick a house!": "Escolha uma casa!",
    "Hi! Welcome to Twirl Gala!": "Oi! Bem-vinda ao Twirl Gala!",
    "Tap a house to play!": "Toque numa casa para brincar!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Roupas, spa, maquiagem, fotos, comida e dança!",
    "Watch a video to open the stage!": "Veja um vídeo para abrir o palco!",
    # Praise
    "Wow!": "Uau!",
    "So pretty!": "Que linda!",
    "Beautiful!": "Linda!",
    "Gorgeous!": "Maravilhosa!",
    "Lovely!": "Que fofa!",
    "Amazing!": "Incrível!",
    "Perfect!": "Perfeita!",
    "Stunning!": "Deslumbrante!",
    "Cool!": "Legal!",
    "Yay!": "Eba!",
    "Awesome!": "Demais!",
    "I love it!": "Eu amei!",
    "Congratulations!": "Parabéns!",
    "Level Complete!": "Fase completa!",
    "You're a Star!": "Você é uma estrela!",
    # Dress-up
    "Fitting Room": "Provador",
    "Done": "Pronto",
    "Pick a dress and drag it onto me!": "Escolha um vestido e arraste até mim!",
    "Now add sparkles!": "Agora, brilhos!",
    "Let's dress up!": "Vamos nos vestir!",
    "Here you go!": "Aqui está!",
    "Ta-da!": "Tcharam!",
    "How do I look?": "Fiquei bonita?",
    # Spa
    "Hair style": "Penteado",
    "Welcome to the spa! Let's pamper her.": "Bem-vinda ao spa! Vamos mimar ela.",
    "Now put on the mask!": "Agora, a máscara!",
    "Ooh, that feels so fresh!": "Ai, que fresquinho!",
    "Dry her face with the towel.": "Seque o rosto dela com a toalha.",
    "Now dry her hair!": "Agora seque o cabelo!",
    # Make-up
    "L": "E",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Vamos me maquiar! Toque numa caixa e escolha!",
    "Then take a photo!": "Depois, tire uma foto!",
    "Make-up time!": "Hora da maquiagem!",
    # Photo shoot
    "SNAP": "CLIQUE",
    "Pick a backdrop!": "Escolha um fundo!",
    "Pick your best photo!": "Escolha sua melhor foto!",
    "ISSUE 4": "EDIÇÃO 4",
    "STYLE STAR!": "ESTRELA!",
    "Photo shoot": "Ensaio de fotos",
    "special!": "especial!",
    "10 party looks": "10 looks de festa",
    "Sparkle tips": "Dicas de brilho",
    "NEW!": "NOVO!",
    "HOT!": "TOP!",
    "WOW!": "UAU!",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Hora das fotos! Escolha um fundo e tire três fotos!",
    "Then make a magazine cover!": "Depois, faça uma capa!",
    "Photo shoot time!": "Hora das fotos!",
    "Strike a pose!": "Faça uma pose!",
    "Lovely! One more!": "Linda! Mais uma!",
    # Eating
    "Z": "Z",
    "Day 1": "Dia 1",
    "Day 2": "Dia 2",
    "Day 3": "Dia 3",
    "DAY": "DIA",
    "Diet Plan": "Cardápio",
    "Chicken": "Frango",
    "Sandwich": "Sanduíche",
    "Orange juice": "Suco de laranja",
    "Apple": "Maçã",
    "Banana": "Banana",
    "Grapes": "Uvas",
    "Watermelon": "Melancia",
    "Carrot": "Cenoura",
    "Cupcake": "Bolinho",
    "Let's eat healthy!": "Vamos comer bem!",
    "Day one diet plan!": "Cardápio do dia um!",
    "Day two diet plan!": "Cardápio do dia dois!",
    "Day three diet plan!": "Cardápio do dia três!",
    "Yummy!": "Hum!",
    "Delicious!": "Delícia!",
    "So tasty!": "Que gostoso!",
    "I feel great!": "Estou ótima!",
    # Stage
    "Backdrop": "Fundo",
    "Garland": "Guirlanda",
    "Props": "Enfeites",
    "Done!": "Pronto!",
    "Cheer": "Vivas",
    "Twirl": "Giro",
    "Kick": "Chute",
    "Disco": "Disco",
    "My Routine": "Minha dança",
    "Dance-off!": "Duelo de dança!",
    "Both are stars!": "As duas são estrelas!",
    "Let's decorate the stage!": "Vamos enfeitar o palco!",
    "Then pick dance moves!": "Depois, escolha os passos!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacidade",
    "OK": "OK",
    "Privacy Policy": "Privacidade",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala não pede dados pessoais, não mostra anúncios e não envia nada para lugar nenhum. Ele guarda só as configurações, o seu progresso e a sua última foto, na própria pasta neste computador (~/.local/share/twirlgala; no navegador, o armazenamento da página). Uma foto vai para a sua pasta Imagens só quando você toca em salvar.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner de teste: nenhum anúncio é mostrado ou baixado (--ads simulate)",
    "Rewarded video": "Vídeo com prêmio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Aqui um celular passaria um vídeo curto. Nada é mostrado nem enviado a ninguém. Quando a barra encher, toque em Pronto para o prêmio.",
    "Ask a grown-up": "Peça a um adulto",
    "This link leaves the game. To go on, tap the answer:":
        "Este link sai do jogo. Para continuar, toque na resposta:",
    "Cancel": "Cancelar",
    "Full policy: www.mopsalt.com/privacy": "Política completa: www.mopsalt.com/privacy",
    "More games soon!": "Mais jogos em breve!",
    "We will miss you!": "Vamos sentir saudade!",
    "Do you want to exit?": "Quer mesmo sair?",
    "Yes": "Sim",
    "No": "Não",
    "My Twirl Gala look!": "Meu look Twirl Gala!",
    # --- Added with the desktop's notification of a saved photo (not yet reviewed) ---
    "Photo saved": "Foto salva",
    "{file} is in {folder}": "{file} está em {folder}",
    # --- Added with the message of a second copy of the game (not yet reviewed) ---
    "Twirl Gala is already open": "Twirl Gala já está aberto",
    "The game is already playing in another window.": "O jogo já está aberto em outra janela.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Jogo de vestir",
    "Care for two girls, dress them up and take their photos":
        "Cuide de duas meninas, vista-as e tire fotos delas",
    "dress-up": "vestir",
    "makeup": "maquiagem",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Um jogo de toque em seis fases para crianças pequenas: duas meninas escolhem suas roupas, relaxam num spa, experimentam maquiagem, posam para uma sessão de fotos, seguem uma dieta de três dias e dançam no palco.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Feito para mãos pequenas: botões grandes e redondos, e as duas meninas falam cada instrução em voz alta. Antes que um link saia do jogo, um adulto responde a uma pergunta de tabuada.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "O jogo guarda as configurações e as fotos que salva somente neste computador. Não mostra publicidade e não envia nada para lugar nenhum.",
    "The two girls welcome you on the main menu":
        "As duas meninas dão as boas-vindas no menu principal",
    "Pick a house on the map: six levels to play":
        "Escolha uma casa no mapa: seis fases para jogar",
    "Dress-up: drag a dress onto a girl": "Vestir: arraste um vestido até uma menina",
    "Make-up: lipstick, lenses, lashes and earrings": "Maquiagem: batom, lentes, cílios e brincos",
    "The dance contest on a stage you decorate":
        "O concurso de dança num palco decorado a seu gosto",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "A primeira versão: seis fases para jogar, textos e falas em todos os idiomas do jogo, e fotos salvas na pasta Imagens.",
}
