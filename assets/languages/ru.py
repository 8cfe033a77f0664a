"""Russian: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Русский"
VOICE = "ru"

LINES = {
    # \u00a0 is a no-break space: a short word (в, и, на, не) stays with the next one and never
    # ends a line; the voice reads it as a space.
    # The main menu and the map
    "Welcome to Twirl Gala!": "Добро пожаловать!",
    "Play!": "Играть!",
    "More Fun": "Ещё игры",
    "Loading...": "Загрузка…",
    "Pick a house!": "Выбери домик!",
    "Hi! Welcome to Twirl Gala!": "Привет! Это Twirl\u00a0Gala!",
    "Tap a house to play!": "Нажми на домик!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Наряды, спа, макияж, фото, еда и танцы на сцене!",
    "Watch a video to open the stage!": "Посмотри видео, и\u00a0сцена откроется!",
    # Praise
    "Wow!": "Ух ты!",
    "So pretty!": "Красота!",
    "Beautiful!": "Прелесть!",
    "Gorgeous!": "Чудесно!",
    "Lovely!": "Как мило!",
    "Amazing!": "Вот это да!",
    "Perfect!": "Отлично!",
    "Stunning!": "Шикарно!",
    "Cool!": "Класс!",
    "Yay!": "Ура!",
    "Awesome!": "Супер!",
    "I love it!": "Обожаю!",
    "Congratulations!": "Молодец!",
    "Level Complete!": "Уровень пройден!",
    "You're a Star!": "Ты звезда!",
    # Dress-up
    "Fitting Room": "Примерочная",
    "Done": "Всё",
    "Pick a dress and drag it onto me!": "Выбери платье и\u00a0перенеси на\u00a0меня!",
    "Now add sparkles!": "А теперь бусы и\u00a0туфельки!",
    "Let's dress up!": "Наряжаемся!",
    "Here you go!": "Держи!",
    "Ta-da!": "Та-дам!",
    "How do I look?": "Мне идёт?",
    # Spa
    "Hair style": "Причёска",
    "Welcome to the spa! Let's pamper her.": "Добро пожаловать в спа! Давай её побалуем.",
    "Now put on the mask!": "Теперь нанеси маску!",
    "Ooh, that feels so fresh!": "Ах, как свежо!",
    "Dry her face with the towel.": "Вытри ей лицо полотенцем.",
    "Now dry her hair!": "Теперь высуши ей волосы!",
    # Make-up
    "L": "Л",
    "R": "П",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Давай меня накрасим!\nНажми на кнопку и\u00a0выбери, что нравится!",
    "Then take a photo!": "А после сфотографируй её!",
    "Make-up time!": "Делаем макияж!",
    # Photo shoot
    "SNAP": "ЩЁЛК",
    "Pick a backdrop!": "Выбери фон!",
    "Pick your best photo!": "Выбери лучшее фото!",
    "ISSUE 4": "ВЫПУСК 4",
    "STYLE STAR!": "ЗВЕЗДА СТИЛЯ!",
    "Photo shoot": "Фотосессия",
    "special!": "в этом номере!",
    "10 party looks": "10 нарядов для праздника",
    "Sparkle tips": "Секреты красоты",
    "NEW!": "НОВОЕ!",
    "HOT!": "ХИТ!",
    "WOW!": "УХ ТЫ!",
    "VIP": "VIP",
    "STAR": "ЗВЕЗДА",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Добро пожаловать на\u00a0фотосессию! Выбери фон и сделай три фото!",
    "Then make a magazine cover!": "А после сделай обложку журнала!",
    "Photo shoot time!": "Начинаем фотосессию!",
    "Strike a pose!": "Позируем!",
    "Lovely! One more!": "Как мило! Ещё разок!",
    # Eating
    "Z": "Z",
    "Day 1": "День 1",
    "Day 2": "День 2",
    "Day 3": "День 3",
    "DAY": "ДЕНЬ",
    "Diet Plan": "Меню",
    "Chicken": "Курица",
    "Sandwich": "Бутерброд",
    "Orange juice": "Сок",
    "Apple": "Яблоко",
    "Banana": "Банан",
    "Grapes": "Виноград",
    "Watermelon": "Арбуз",
    "Carrot": "Морковь",
    "Cupcake": "Пирожное",
    "Let's eat healthy!": "Едим полезное!",
    "Day one diet plan!": "Меню на первый день!",
    "Day two diet plan!": "Меню на второй день!",
    "Day three diet plan!": "Меню на третий день!",
    "Yummy!": "Ням-ням!",
    "Delicious!": "Вкусно!",
    "So tasty!": "Объедение!",
    "I feel great!": "Я полна сил!",
    # Stage
    "Backdrop": "Фон",
    "Garland": "Гирлянда",
    "Props": "Декор",
    "Done!": "Всё!",
    "Cheer": "Ура",
    "Twirl": "Пируэт",
    "Kick": "Мах ногой",
    "Disco": "Диско",
    "My Routine": "Мой танец",
    "Dance-off!": "Конкурс танцев!",
    "Both are stars!": "Обе — звёзды!",
    "Let's decorate the stage!": "Украсим сцену!",
    "Then pick dance moves!": "А после придумай танец!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Данные",
    "OK": "OK",
    "Privacy Policy": "Ваши данные",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala не\u00a0запрашивает личных данных, не\u00a0показывает рекламу и\u00a0ничего никуда не\u00a0отправляет. Игра хранит только свои настройки, прогресс и\u00a0последнее фото — в\u00a0своей папке на\u00a0этом компьютере (~/.local/share/twirlgala; в\u00a0браузере — в\u00a0хранилище страницы). Фото попадает в\u00a0вашу папку «Изображения», только когда вы нажимаете кнопку сохранения.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Заглушка баннера: реклама не показывается и не загружается (--ads simulate)",
    "Rewarded video": "Видео с наградой",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Это заглушка вместо короткого видео, которое здесь показал бы телефон. Ничего не\u00a0загружается извне и\u00a0никуда не\u00a0отправляется. Когда полоска заполнится, нажмите «Всё», чтобы получить награду.",
    "Ask a grown-up": "Позови взрослого",
    "This link leaves the game. To go on, tap the answer:":
        "Эта ссылка ведёт из игры. Чтобы продолжить, введите ответ:",
    "Cancel": "Отмена",
    "Full policy: www.mopsalt.com/privacy": "Подробнее: www.mopsalt.com/privacy",
    "More games soon!": "Скоро новые игры!",
    "We will miss you!": "Мы будем скучать!",
    "Do you want to exit?": "Хочешь выйти?",
    "Yes": "Да",
    "No": "Нет",
    "My Twirl Gala look!": "Я на Twirl Gala!",
    # --- Added with the grown-ups' corner, its question and the break card (not yet reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.": "Для взрослых: введите ответ и нажмите на галочку.",
    "Not quite. Here is another one.": "Не совсем. Вот другой пример.",
    "Grown-ups' corner": "Уголок для взрослых",
    "Music": "Музыка",
    "Sound effects": "Звуки",
    "Speech": "Голоса",
    "Language": "Язык",
    "The system's": "Как в системе",
    "Store links and More Fun": "Ссылки на магазин и «Ещё игры»",
    "Shown": "Показаны",
    "Hidden": "Скрыты",
    "Play without video breaks": "Играть без видеопауз",
    "On": "Вкл.",
    "Off": "Выкл.",
    "Full screen at start": "Полный экран при запуске",
    "Keep the picture's shape": "Сохранять пропорции",
    "Exit lock": "Защита от выхода",
    "Break reminder": "Напоминание о перерыве",
    "15 min": "15 мин",
    "30 min": "30 мин",
    "45 min": "45 мин",
    "60 min": "60 мин",
    "Start again": "Начать заново",
    "Clear all progress? Your settings stay.": "Стереть весь прогресс? Ваши настройки сохранятся.",
    "Time for a break!": "Пора отдохнуть!",
    "Let's rest our eyes and stretch. See you soon!":
        "Дадим глазам отдохнуть и потянемся. До скорой встречи!",
    # --- Added with the desktop's notification of a saved photo (not yet reviewed) ---
    "Photo saved": "Фото сохранено",
    "{file} is in {folder}": "{file} — в папке {folder}",
    # --- Added with the message of a second copy of the game (not yet reviewed) ---
    "Twirl Gala is already open": "Twirl Gala уже открыта",
    "The game is already playing in another window.": "Игра уже идёт в другом окне.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Игра в переодевание",
    "Care for two girls, dress them up and take their photos":
        "Позаботьтесь о двух девочках, нарядите их и сфотографируйте",
    "dress-up": "переодевание",
    "makeup": "макияж",
    "spa": "спа",
    "fashion": "мода",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Сенсорная игра для маленьких детей из шести уровней: две девочки выбирают наряды, отдыхают в спа, пробуют макияж, позируют на фотосессии, три дня соблюдают меню и танцуют на сцене.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Сделана для маленьких рук: большие круглые кнопки, а каждую подсказку девочки произносят вслух. Прежде чем ссылка выведет из игры, взрослый отвечает на вопрос из таблицы умножения.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Игра хранит свои настройки и сохранённые фото только на этом компьютере. Она не показывает рекламу и ничего никуда не отправляет.",
    "The two girls welcome you on the main menu": "Две девочки встречают вас в главном меню",
    "Pick a house on the map: six levels to play": "Выберите домик на карте: шесть уровней",
    "Dress-up: drag a dress onto a girl": "Переодевание: перетащите платье на девочку",
    "Make-up: lipstick, lenses, lashes and earrings": "Макияж: помада, линзы, ресницы и серьги",
    "The dance contest on a stage you decorate":
        "Танцевальный конкурс на сцене, которую украшаете вы",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Первый выпуск: шесть уровней, надписи и озвучка на всех языках игры и сохранение фото в папку «Изображения».",
}
