<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>hw::AboutDialog</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation>Haga clic para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source>Velmora Software logo</source>
        <translation>Logotipo de Velmora Software</translation>
    </message>
    <message>
        <source>Click to visit our web site</source>
        <translation>Haga clic para visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Hearthwise icon</source>
        <translation>Icono de Hearthwise</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties.</source>
        <translation>Este programa está protegido por las leyes de derechos de autor y los tratados internacionales.</translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation>Haga clic aquí para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source>Read &amp;License</source>
        <translation>&amp;Leer licencia</translation>
    </message>
    <message>
        <source>Show Software License ...</source>
        <translation>Mostrar la licencia del software ...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
    <message>
        <source> About Hearthwise, %1</source>
        <translation> Acerca de Hearthwise, %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Compiled February 14, 2010</source>
        <translation>Compilado el 14 de febrero de 2010</translation>
    </message>
    <message>
        <source>All rights reserved by Velmora Software except as the license grants.</source>
        <translation>Velmora Software se reserva todos los derechos, salvo los que concede la licencia.</translation>
    </message>
    <message>
        <source>Freeware Version</source>
        <translation>Versión gratuita</translation>
    </message>
</context>
<context>
    <name>hw::Accessibility</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>hw::AtomicSave</name>
    <message>
        <source>there is not enough space on the disk</source>
        <translation>no hay espacio suficiente en el disco</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo sería más grande de lo que permite el sistema</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is not a valid file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>no se ha podido crear un archivo temporal junto a él</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>hw::DisclaimerDialog</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&lt;P align=&quot;center&quot;&gt;Though effort was made to ensure the accuracy of these calculations, &lt;b&gt;there is NO WARRANTY,  express or implied, for the accuracy or applicability of this information to your particular financial question.&lt;/b&gt;  Consult your financial advisor before making any financial decision.&lt;/P&gt;</source>
        <translation>&lt;P align=&quot;center&quot;&gt;Aunque se ha procurado que estos cálculos sean exactos, &lt;b&gt;NO hay NINGUNA GARANTÍA, expresa ni implícita, de la exactitud de esta información ni de que sea aplicable a su caso financiero concreto.&lt;/b&gt; Consulte a su asesor financiero antes de tomar cualquier decisión financiera.&lt;/P&gt;</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source> Close Disclaimer</source>
        <translation> Cerrar el aviso legal</translation>
    </message>
</context>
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
    <name>hw::IniFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>there was not enough memory to read it, so it was left as it is</source>
        <translation>no había memoria suficiente para leerlo, así que se ha dejado como está</translation>
    </message>
    <message>
        <source>it exists but could not be read (%1), so saving it would lose its contents</source>
        <translation>existe pero no se ha podido leer (%1), así que guardarlo haría perder su contenido</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se ha podido leer (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than a settings file can be, so it was left as it is</source>
        <translation>ocupa más de %1 MB, más de lo que puede ocupar un archivo de configuración, así que se ha dejado como está</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file would grow beyond %1 MB</source>
        <translation>el archivo pasaría de %1 MB</translation>
    </message>
    <message>
        <source>an entry cannot hold a line break</source>
        <translation>una entrada no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>the section or key name &quot;%1&quot; / &quot;%2&quot; has characters the file cannot hold</source>
        <translation>el nombre de sección o de clave «%1» / «%2» tiene caracteres que el archivo no puede contener</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; is not a valid section and key name</source>
        <translation>«%1» / «%2» no es un nombre de sección y clave válido</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; el archivo se ha dejado como estaba</translation>
    </message>
    <message>
        <source>; no file was made</source>
        <translation>; no se ha creado ningún archivo</translation>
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
<context>
    <name>hw::MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>hw::NumericField</name>
    <message>
        <source>Value is not valid for this field type</source>
        <translation>El valor no es válido para este tipo de campo</translation>
    </message>
    <message>
        <source>Value is not within required range</source>
        <translation>El valor no está dentro del rango requerido</translation>
    </message>
</context>
<context>
    <name>hw::ScenarioPropertiesDialog</name>
    <message>
        <source>Scenario Properties</source>
        <translation>Propiedades del escenario</translation>
    </message>
    <message>
        <source>The file&apos;s name when empty</source>
        <translation>Si está vacío, el nombre del archivo</translation>
    </message>
    <message>
        <source>Where the figures came from, what to check, what was agreed ...</source>
        <translation>De dónde salieron las cifras, qué comprobar, qué se acordó ...</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Aún no se ha guardado</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
</context>
</TS>
