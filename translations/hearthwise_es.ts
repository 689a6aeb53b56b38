<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>hw::HelpFileReader</name>
    <message>
        <source>reading it took too long</source>
        <translation>la lectura tardó demasiado</translation>
    </message>
    <message>
        <source>it holds more than any help file</source>
        <translation>contiene más de lo que cabe en cualquier archivo de ayuda</translation>
    </message>
    <message>
        <source>reading it failed</source>
        <translation>no se pudo leer</translation>
    </message>
</context>
<context>
    <name>hw::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Temas encontrados</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>More navigation buttons</source>
        <translation>Más botones de navegación</translation>
    </message>
    <message>
        <source>&amp;Type the keyword to find:</source>
        <translation>&amp;Escriba la palabra clave que busca:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Type the &amp;words to find:</source>
        <translation>Escriba las &amp;palabras que busca:</translation>
    </message>
    <message>
        <source>&amp;List Topics</source>
        <translation>&amp;Listar temas</translation>
    </message>
    <message>
        <source>D&amp;isplay</source>
        <translation>Mos&amp;trar</translation>
    </message>
    <message>
        <source>The help page number %1 is not in this help file, so its first page is shown instead.</source>
        <translation>La página de ayuda número %1 no está en este archivo de ayuda, así que se muestra su primera página.</translation>
    </message>
    <message>
        <source>Type one or more words.</source>
        <translation>Escriba una o más palabras.</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>No se ha encontrado ningún tema.</translation>
    </message>
    <message>
        <source>Opening the help</source>
        <translation>Abriendo la ayuda</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everything else in Hearthwise works as usual. Installing Hearthwise again puts a good copy of the help back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todo lo demás de Hearthwise funciona con normalidad. Si vuelve a instalar Hearthwise, se repone una copia correcta de la ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hearthwise looked for its help file here, but it is not there:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hearthwise buscó su archivo de ayuda aquí, pero no está:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help could not be opened.</source>
        <translation>No se ha podido abrir la ayuda.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hearthwise reads its help with a small program of its own, which could not be started:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hearthwise lee su ayuda con un pequeño programa propio, que no se ha podido iniciar:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file is damaged.</source>
        <translation>El archivo de ayuda está dañado.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file is there, but it is damaged or is not a help file, so it cannot be read:&lt;/p&gt;</source>
        <translation>&lt;p&gt;El archivo de ayuda está ahí, pero está dañado o no es un archivo de ayuda, así que no se puede leer:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What is wrong: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qué falla: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is missing</source>
        <translation>Falta esta página</translation>
    </message>
    <message>
        <source>&lt;p&gt;The page %1 is not in the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La página %1 no está en el archivo de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hearthwise Help</source>
        <translation>Ayuda de Hearthwise</translation>
    </message>
    <message numerus="yes">
        <source>%n topic found.</source>
        <translation>
            <numerusform>Se ha encontrado %n tema.</numerusform>
            <numerusform>Se han encontrado %n temas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n topics found.</source>
        <translation>
            <numerusform>Se ha encontrado %n tema.</numerusform>
            <numerusform>Se han encontrado %n temas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hw::MainWindow</name>
    <message>
        <source>Hearthwise could not save its settings to %1: %2.</source>
        <translation>Hearthwise no ha podido guardar su configuración en %1: %2.</translation>
    </message>
    <message>
        <source>Hearthwise could not save %1: %2.</source>
        <translation>Hearthwise no ha podido guardar %1: %2.</translation>
    </message>
    <message>
        <source>Hearthwise could not read its settings from %1: %2. It starts with its usual values.</source>
        <translation>Hearthwise no ha podido leer su configuración de %1: %2. Se inicia con sus valores habituales.</translation>
    </message>
</context>
</TS>
