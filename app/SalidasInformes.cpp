/*
 * Takes a laid-out report to its ways out: the printer, a PDF file, the viewer or an e-mail. The
 * printer is one installed function kept in a static, while folders and mail settings come from
 * the application object at each call. The sub-folder operations check that the name stays inside
 * the temporary folder before they join, mail or empty anything. Mind the sense of the results:
 * EnviarMensajeInforme and EnviarSubcarpetaInforme return true for not sent,
 * ProtegerYEnviarInforme true for sent.
 */
#include "app/SalidasInformes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/FuncionesPDF.h"
#include "app/VisorPDF.h"
#include "platform/win/Rutas.h"

namespace {

TImpresoraInformes& Impresora() {
  static TImpresoraInformes i;
  return i;
}

// Deletes each file of the folder, in order of name; the first that cannot
// be deleted ends the emptying.
void VaciarCarpeta(const QString& Carpeta) {
  const QStringList ficheros = QDir(Carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& f : ficheros)
    if (!QFile::remove(QDir(Carpeta).filePath(f))) return;
}

// Joins every PDF of Carpeta into Destino with the download window kept
// quiet, and the join's progress window too when asked.
bool Unir(const QString& Carpeta, const QString& Destino, bool CallarUnion) {
  // Both switches are global, so the values found are put back after the join; otherwise one quiet
  // join would leave later downloads without their window.
  const bool sinVentana = DescargaSinVentana, mensaje = MensajeUnirPDF;
  DescargaSinVentana = true;
  if (CallarUnion) MensajeUnirPDF = false;
  const bool r = UnirFicherosPDF(QDir(Carpeta).filePath(QStringLiteral("*.PDF")), Destino);
  DescargaSinVentana = sinVentana;
  MensajeUnirPDF = mensaje;
  return r;
}

}  // namespace

void EstablecerImpresoraInformes(TImpresoraInformes i) { Impresora() = std::move(i); }

bool ImprimirPaginas(const QList<TPaginaMaquetada>& Paginas, const TOpcionesImpresion& Opciones) {
  // Calling an empty std::function throws, so the test comes first and a missing printer counts as
  // not printed.
  return Impresora() && Impresora()(Paginas, Opciones);
}

QString RaizInformes() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? RutaPlataforma(a->DiscoPrograma + a->RutaRaiz) : QString();
}

QString ProgramaInformes() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? a->Aplicacion : QStringLiteral("DUVURO");
}

void PonerCopiasInforme(TOpcionesImpresion& Opciones, const QString& Valor) {
  bool ok = false;
  const int copias = Valor.trimmed().toInt(&ok);
  // Other text leaves the copies as they were: " 3 " gives 3, while "0", "-2" or "x" changes
  // nothing.
  if (ok && copias > 0) Opciones.Copias = copias;
}

void PlegarElemento(TElementoInforme& e) {
  e.Izquierda = e.Arriba = e.Ancho = e.Alto = 0;
  e.Imagen = QImage();
}

void CargarImagenElemento(TElementoInforme& e, const QString& Fichero) {
  QImage imagen;
  QString ruta = RutaPlataforma(Fichero);
  // Below the installation root a picture is found whatever the case of
  // its name.
  if (!QFileInfo(ruta).isFile()) {
    // The slash in the test keeps a sibling such as /app2 from passing for something below /app.
    // With root /app, the file /app/IMG/Logo.bmp is searched as IMG/Logo.bmp, and a hit replaces
    // the path.
    const QString raiz = QDir::cleanPath(RaizInformes());
    if (!raiz.isEmpty() && ruta.startsWith(raiz + QLatin1Char('/')))
      if (const QString hallado = BuscarSinMayusculas(raiz, ruta.mid(raiz.size() + 1)); !hallado.isEmpty())
        ruta = hallado;
  }
  if (QFileInfo(ruta).isFile() && imagen.load(ruta)) e.Imagen = imagen;
  else PlegarElemento(e);
}

bool NombreSimpleInforme(const QString& n) {
  return !n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..") && !n.contains(QLatin1Char('/')) &&
         !n.contains(QLatin1Char('\\'));
}

// Pads with empty items so that callers can index up to Minimo - 1: "a;b" with 4 gives a, b and
// two empty ones. Items beyond Minimo are kept.
QStringList ItemsValorInforme(const QString& Valor, int Minimo) {
  QStringList items = Valor.split(QLatin1Char(';'));
  while (items.size() < Minimo) items << QString();
  return items;
}

QString CarpetaTemporalInforme(const QString& Nombre) {
  TAplicacion* a = ObtenerAplicacion();
  return QDir(a ? a->RutaTemporalesC : QString()).filePath(Nombre);
}

QString CarpetaTemporalPrograma() {
  TAplicacion* a = ObtenerAplicacion();
  const QString carpeta =
      a ? RutaPlataforma(a->DiscoLocal + a->RutaRaiz + QLatin1Char('\\') + a->Aplicacion + QStringLiteral("\\TEMP"))
        : QString();
  CrearCarpeta(carpeta);
  return carpeta;
}

QString EscribirPdfConReintentos(QString Base, const std::function<bool(const QString&)>& Escribir) {
  QString fichero = Base + QStringLiteral(".PDF");
  // With Base "X" the tries are X.PDF, XA.PDF, XAA.PDF and so on, up to X with nine A's. That last
  // name is returned even when its try fails, so the result alone does not tell whether a file was
  // written.
  for (int intento = 0; intento < 10; ++intento) {
    fichero = Base + QStringLiteral(".PDF");
    if (Escribir(fichero)) break;
    Base += QLatin1Char('A');
  }
  return fichero;
}

void MostrarPdfInforme(const QString& Fichero, int TipoPreview, const QStringList& Items) {
  TDatosVisorPDF datos;
  InicializarDatosVisorPDF(datos);
  datos.FicheroPDF = Fichero;
  datos.TipoPreview = TipoPreview;
  datos.DirMail = Items.value(1);
  datos.Asunto = Items.value(2);
  datos.TitVentana = Items.value(3);
  datos.NombreDocumentoGrabar = Items.value(4);
  MostrarVisorPDF(datos);
}

bool EnviarMensajeInforme(const QString& Destinatarios, const QString& Asunto, const QString& Cuerpo,
                          const QString& Adjunto, bool DialogoVisto) {
  TAplicacion* a = ObtenerAplicacion();
  // The dialog's result is negated and EnviarCorreo's is passed on as it is, so that both mean not
  // sent.
  if (a && a->EnvioOutlook && !DialogoVisto)
    return !DialogoEnviarCorreo(TDatosDialogoCorreo{Destinatarios, Asunto, Cuerpo, Adjunto});
  return EnviarCorreo(Destinatarios, Asunto, Cuerpo, Adjunto);
}

bool DialogoCorreoInforme(const TDatosCorreoInforme& Datos, TDatosDialogoCorreo& Correo) {
  Correo = TDatosDialogoCorreo{Datos.Direccion, Datos.Asunto, Datos.Cuerpo, QString()};
  if (!Datos.Dialogo) return true;
  TAplicacion* a = ObtenerAplicacion();
  if (EsVersion2015() && Correo.Destinatarios.isEmpty() && a) Correo.Destinatarios = a->EMailEnvioDefecto;
  return MostrarDialogoCorreo(Correo);
}

bool ProtegerYEnviarInforme(const QString& Fichero, const TDatosCorreoInforme& Datos,
                            const TDatosDialogoCorreo& Correo) {
  // Protection comes before sending, and a refusal stops here so that the report does not go out
  // without its password. Passing Datos.Dialogo as DialogoVisto spares the user a second mail
  // dialog.
  if (!Datos.Clave.isEmpty() && !EncriptarPDF(Fichero, Datos.Clave)) return false;
  return !EnviarMensajeInforme(Correo.Destinatarios, Correo.Asunto, Correo.Cuerpo, Fichero, Datos.Dialogo);
}

// The return value says whether the operation belongs here, not whether it worked: 13 with a
// refused name does nothing and still gives true. NoEnviado is left untouched by 13 and 19.
bool OperacionSubcarpetaInforme(int Operacion, const QString& Nombre, const QString& Valor, bool CallarUnion,
                                bool& NoEnviado) {
  switch (Operacion) {
    case 13:
    case 19:
      if (NombreSimpleInforme(Nombre)) {
        if (Operacion == 13) CrearCarpeta(CarpetaTemporalInforme(Nombre));
        VaciarCarpeta(CarpetaTemporalInforme(Nombre));
      }
      return true;
    case 14:
    case 15:
      NoEnviado = EnviarSubcarpetaInforme(Nombre, Valor, Operacion == 15, CallarUnion);
      return true;
    default:
      return false;
  }
}

void UnirSubcarpetaInforme(const QString& Nombre, const QString& Valor) {
  if (!NombreSimpleInforme(Nombre)) return;
  const QString destino = (Valor.isEmpty() ? Nombre : Valor) + QStringLiteral(".PDF");
  if (NombreSimpleInforme(destino))
    Unir(CarpetaTemporalInforme(Nombre), QDir(CarpetaTemporalInforme(Nombre)).filePath(destino), true);
}

bool EnviarSubcarpetaInforme(const QString& Nombre, const QString& Valor, bool UnirYProteger, bool CallarUnion) {
  if (!NombreSimpleInforme(Nombre)) return true;
  const QString carpeta = CarpetaTemporalInforme(Nombre);
  const QStringList items = ItemsValorInforme(Valor, 4);
  QString adjunto = QStringLiteral("*") + carpeta;
  if (UnirYProteger) {
    QString nombre = items[1];
    // The subject becomes a file name, so blanks and separators turn into underscores: "Parte
    // 3/24" gives Parte_3_24.PDF.
    nombre.replace(QLatin1Char(' '), QLatin1Char('_'));
    nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
    nombre.replace(QLatin1Char('\\'), QLatin1Char('_'));
    adjunto = QDir(carpeta).filePath(nombre + QStringLiteral(".PDF"));
    Unir(carpeta, adjunto, CallarUnion);
    // Returns before the emptying, so after a refused protection nothing is sent and the files
    // stay in the folder.
    if (!items[2].isEmpty() && !EncriptarPDF(adjunto, items[2])) return true;
  }
  const bool noEnviado = EnviarMensajeInforme(items[0], items[1], items[3], adjunto);
  // Has to follow the sending, which takes its attachment from this folder.
  VaciarCarpeta(carpeta);
  return noEnviado;
}
