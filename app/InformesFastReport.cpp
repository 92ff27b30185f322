#include "app/InformesFastReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "app/Aplicacion.h"
#include "app/ExportacionInformes.h"
#include "app/FuncionesPDF.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "platform/db/ConjuntoDatos.h"
#include "common/NormalizacionCampos.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/win/Rutas.h"

namespace {

struct TEstadoFastReport {
  TInformeDefinido Informe;      // the report
  QString Fichero;       // the template it was loaded from
  QString Pagina;        // the current page; empty none
  TPaginasFastReport Paginas;
  QList<TPaginaMaquetada> Preparado;
  TOpcionesImpresion Impresion;
  bool ImpresoraElegida = false;  // operation 17 named the printer
  QStringList Datasets;           // the datasets handed to the report (operation 24)
};

// The datasets the main window offers the reports, by name in upper case.
QHash<QString, QPointer<TDataSet>>& DatasetsPrincipal() {
  static QHash<QString, QPointer<TDataSet>> d;
  return d;
}

TEstadoFastReport& Estado() {
  static TEstadoFastReport e;
  return e;
}

const QString kPendiente = QStringLiteral("Pendiente modificar funcion FastReport");

bool EsMemo(TTipoElemento t) { return t == TTipoElemento::Memo || t == TTipoElemento::Texto; }
bool EsImagen(TTipoElemento t) { return t == TTipoElemento::ImagenJPEG || t == TTipoElemento::ImagenBMP; }
bool EsRico(TTipoElemento t) { return t == TTipoElemento::TextoRico; }

// The item of that name and kind: on the current page, then anywhere in
// the report (the names of a template are unique, copies carry a prefix).
TElementoInforme* Buscar(const QString& Nombre, bool (*Clase)(TTipoElemento)) {
  TEstadoFastReport& e = Estado();
  auto enPagina = [&](TPaginaInforme& p) -> TElementoInforme* {
    for (TElementoInforme& el : p.Elementos)
      if (Clase(el.Tipo) && el.Nombre.compare(Nombre, Qt::CaseInsensitive) == 0) return &el;
    return nullptr;
  };
  if (TPaginaInforme* p = e.Informe.Pagina(e.Pagina); p && !e.Pagina.isEmpty())
    if (TElementoInforme* el = enPagina(*p)) return el;
  for (TPaginaInforme& p : e.Informe.Paginas)
    if (TElementoInforme* el = enPagina(p)) return el;
  return nullptr;
}

// Hacer on every item of the report.
template <typename F>
void ParaCada(F&& Hacer) {
  for (TPaginaInforme& p : Estado().Informe.Paginas)
    for (TElementoInforme& el : p.Elementos) Hacer(el);
}

const TPaginaFastReport* Entrada(const QString& Pagina) {
  for (const TPaginaFastReport& p : Estado().Paginas)
    if (p.Pagina.compare(Pagina, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

QString Prefijado(const QString& Nombre) { return PrefijoPaginaFastReport() + Nombre; }

// The named pages are the ones produced, in the report's order; an empty
// list leaves them as they are.
void AplicarPaginas(const QString& Lista, int Maximo = -1) {
  if (Lista.trimmed().isEmpty()) return;
  QStringList nombres = Lista.split(QLatin1Char(','));
  for (QString& n : nombres) n = n.trimmed();
  if (Maximo >= 0 && nombres.size() > Maximo) nombres = nombres.mid(0, Maximo);
  TInformeDefinido& i = Estado().Informe;
  i.Orden.clear();
  for (const TPaginaInforme& p : i.Paginas)
    if (nombres.contains(p.Nombre, Qt::CaseInsensitive)) i.Orden << p.Nombre;
}

bool Marca(const QString& Item) { return Item.trimmed() == QLatin1String("*"); }

// The dataset handed to the report that feeds a table item: the one named
// as the item, or as the item of a page copy less its "P" + n + "_".
TDataSet* DatasetDeTabla(const QString& Nombre) {
  const TEstadoFastReport& e = Estado();
  QString nombre = Nombre.toUpper();
  static const QRegularExpression copia(QStringLiteral("^P\\d+_"));
  for (const QString& candidato : {nombre, QString(nombre).remove(copia)}) {
    if (!e.Datasets.contains(candidato)) continue;
    if (TDataSet* d = DatasetsPrincipal().value(candidato)) return d;
  }
  return nullptr;
}

// A table item takes the records of its dataset as rows, each record's
// fields in order over the table's columns. A closed dataset is opened for
// the preparation and closed again.
void LlenarTablasDeDatasets() {
  for (TPaginaInforme& p : Estado().Informe.Paginas) {
    for (TElementoInforme& el : p.Elementos) {
      if (el.Tipo != TTipoElemento::Tabla) continue;
      TDataSet* d = DatasetDeTabla(el.Nombre);
      if (!d) continue;
      const bool abierto = d->Active();
      if (!abierto) d->Open();
      el.Filas.clear();
      const int columnas = int(std::min<qsizetype>(el.Columnas.size(), d->Fields().size()));
      // A column that names its field takes it; the others by position.
      bool porNombre = false;
      for (const TColumnaInforme& c : el.Columnas) porNombre |= !c.Campo.isEmpty();
      for (d->First(); !d->Eof(); d->Next()) {
        QVariantList fila;
        if (porNombre) {
          for (int i = 0; i < el.Columnas.size(); ++i) {
            const QString& campo = el.Columnas.at(i).Campo;
            TField* f = campo.isEmpty() ? (i < d->Fields().size() ? d->Fields().at(i) : nullptr) : d->FindField(campo);
            fila << (f ? f->Value() : QVariant());
          }
        } else {
          for (int i = 0; i < columnas; ++i) fila << d->ValorCampo(i);
        }
        el.Filas << fila;
      }
      if (abierto)
        d->First();
      else
        d->Close();
    }
  }
}

// Lays out the report into the prepared document, after the pages prepared
// before when Conservar; false when there is no report to prepare.
bool Preparar(bool Conservar) {
  TEstadoFastReport& e = Estado();
  if (e.Informe.Paginas.isEmpty()) return false;
  LlenarTablasDeDatasets();
  if (!Conservar) e.Preparado.clear();
  e.Preparado += MaquetarInforme(e.Informe);
  return true;
}

// Writes the prepared document to Fichero, an existing file deleted
// first; false when there is nothing prepared or it cannot be written.
bool Renderizar(const QString& Fichero) {
  const TEstadoFastReport& e = Estado();
  if (QFileInfo::exists(Fichero) && !QFile::remove(Fichero)) return false;
  return !e.Preparado.isEmpty() && EscribirPdfInforme(e.Preparado, Fichero);
}

std::unique_ptr<TProyectoInforme> LeerPlantilla(const QString& Fichero) {
  if (Fichero.isEmpty() || !QFileInfo(Fichero).isFile()) return nullptr;
  return LeerDefinicionInforme(Fichero);
}

// The report of a template file: the one of that name, or its first.
TInformeDefinido* InformePlantilla(TProyectoInforme& Proyecto, const QString& Nombre) {
  if (TInformeDefinido* i = Proyecto.Informe(Nombre)) return i;
  return Proyecto.Informes.isEmpty() ? nullptr : &Proyecto.Informes.first();
}

void LimpiarInforme() {
  TEstadoFastReport& e = Estado();
  e.Informe = TInformeDefinido();
  e.Datasets.clear();
  e.Fichero.clear();
  e.Pagina.clear();
}

// Loads the template of a "MODELO" report name: ZIDUDU/MODELOS/<first
// item>/<second item> with our extension; the second item names the report.
void CargarModelo(const QString& Carpeta, const QString& Informe, bool ConPagina) {
  TEstadoFastReport& e = Estado();
  QString fichero;
  if (NombreSimpleInforme(Carpeta) && NombreSimpleInforme(Informe)) {
    const QString relativa = QStringLiteral("ZIDUDU/MODELOS/%1/%2.JSON").arg(Carpeta, Informe);
    fichero = BuscarSinMayusculas(RaizInformes(), relativa);
  }
  // Moving to another page of the template loaded keeps what was filled.
  if (ConPagina && !fichero.isEmpty() && fichero == e.Fichero) return;
  LimpiarInforme();
  auto proyecto = LeerPlantilla(fichero);
  if (TInformeDefinido* i = proyecto ? InformePlantilla(*proyecto, Informe) : nullptr) e.Informe = *i;
  e.Informe.Nombre = Informe;
  e.Fichero = fichero;
}

// PDF shown in the viewer (operations 4, 5 and 9).
void VerPdf(const QString& Valor, int TipoPreview) {
  const QStringList items = ItemsValorInforme(Valor, 7);
  AplicarPaginas(items[0]);
  const QString carpeta = CarpetaTemporalInforme(QString());
  CrearCarpeta(carpeta);
  const bool listo = Marca(items[6]) || Preparar(Marca(items[5]));
  const QString fichero = EscribirPdfConReintentos(QDir(carpeta).filePath(QStringLiteral("TPDF")),
                                                   [&](const QString& f) { return listo && Renderizar(f); });
  MostrarPdfInforme(fichero, TipoPreview, items);
  LiberarPaginasFastReport();
}

// PDF file (operations 12 and 32): folder; name; password; for 12 the
// keep-previous and already-prepared marks.
void PdfFichero(const QString& Valor, bool SoloPreparado) {
  const QStringList items = ItemsValorInforme(Valor, 6);
  AplicarPaginas(items[0]);
  if (items[1].isEmpty() || !NombreSimpleInforme(items[2] + QStringLiteral(".PDF"))) return;
  const QString carpeta = RutaPlataforma(items[1]);
  CrearCarpeta(carpeta);
  const QString fichero = QDir(carpeta).filePath(items[2] + QStringLiteral(".PDF"));
  if (QFileInfo::exists(fichero) && !QFile::remove(fichero)) return;
  const bool listo = SoloPreparado || Marca(items[5]) || Preparar(Marca(items[4]));
  if (listo && Renderizar(fichero) && !items[3].isEmpty()) EncriptarPDF(fichero, items[3]);
}

// RTF (25) and spreadsheet (26) export: the report prepared and written to
// the program's temporary folder as TRTF.RTF or TEXCEL.XLSX, "A" appended
// to the name for each new try, ten in all; then opened on the desktop.
void Exportar(bool Rtf) {
  const QString carpeta = CarpetaTemporalPrograma();
  if (carpeta.isEmpty()) return;
  const bool listo = Preparar(false);
  const QString extension = Rtf ? QStringLiteral(".RTF") : QStringLiteral(".XLSX");
  QString base = QDir(carpeta).filePath(Rtf ? QStringLiteral("TRTF") : QStringLiteral("TEXCEL"));
  for (int intento = 0; intento < 10 && listo; ++intento) {
    const QString fichero = base + extension;
    const QList<TPaginaMaquetada>& paginas = Estado().Preparado;
    if (Rtf ? ExportarRtfInforme(paginas, fichero) : ExportarHojaInforme(paginas, fichero)) {
      AbrirDocumentoEscritorio(fichero);
      return;
    }
    base += QLatin1Char('A');
  }
}

void Imprimir(const QString& Valor) {
  TEstadoFastReport& e = Estado();
  AplicarPaginas(Valor);
  if (Preparar(false)) {
    TOpcionesImpresion opciones = e.Impresion;
    TAplicacion* a = ObtenerAplicacion();
    if (!e.ImpresoraElegida && a) opciones.Impresora = a->IGrafica;
    ImprimirPaginas(e.Preparado, opciones);
  }
}

}  // namespace

bool CargarFicheroFastReport(const QString& Fichero) {
  auto proyecto = LeerPlantilla(Fichero);
  TInformeDefinido* i = proyecto ? InformePlantilla(*proyecto, QString()) : nullptr;
  if (!i) return false;
  LimpiarInforme();
  TEstadoFastReport& e = Estado();
  e.Informe = *i;
  e.Fichero = Fichero;
  return true;
}

TInformeDefinido& InformeFastReport() { return Estado().Informe; }
const TPaginasFastReport& PaginasFastReport() { return Estado().Paginas; }
QString PaginaActualFastReport() { return Estado().Pagina; }
const QList<TPaginaMaquetada>& DocumentoPreparadoFastReport() { return Estado().Preparado; }

void ReiniciarInformesFastReport() { Estado() = TEstadoFastReport(); }

void RegistrarDatasetFastReport(const QString& Nombre, TDataSet* Dataset) {
  const QString nombre = Nombre.trimmed().toUpper();
  if (Dataset)
    DatasetsPrincipal().insert(nombre, Dataset);
  else
    DatasetsPrincipal().remove(nombre);
}

QString PrefijoPaginaFastReport() {
  const TPaginaFastReport* p = Entrada(Estado().Pagina);
  return p && p->EsCopia ? p->Prefijo : QString();
}

void SeleccionarInformeFastReport(const QString& Especificacion, const QString& Pagina) {
  TEstadoFastReport& e = Estado();
  const QStringList partes = Especificacion.split(QLatin1Char(','));
  if (partes[0].trimmed().toUpper().startsWith(QLatin1String("MODELO")))
    CargarModelo(partes[0].trimmed(), partes.value(1).trimmed(), !Pagina.isEmpty());
  if (Pagina.isEmpty()) {
    TAplicacion* a = ObtenerAplicacion();
    e.Impresion = TOpcionesImpresion();
    e.Impresion.Impresora = a ? a->IGrafica : QString();
    e.ImpresoraElegida = false;
    e.Paginas.clear();
    if (Especificacion.trimmed().isEmpty()) {
      // An empty report name starts an empty report.
      LimpiarInforme();
      return;
    }
  }
  TPaginaInforme* p = e.Informe.Pagina(Pagina.isEmpty() ? QStringLiteral("Pagina1") : Pagina);
  if (!p) {
    e.Pagina.clear();
    MensajeAviso(QStringLiteral("Error al cargar la página"));
    return;
  }
  e.Pagina = p->Nombre;
  if (!Entrada(e.Pagina)) {
    TPaginaFastReport entrada;
    entrada.Pagina = e.Pagina;
    entrada.NPagina = e.Paginas.isEmpty() ? 1 : e.Paginas.last().NPagina + 1;
    e.Paginas << entrada;
  }
}

void PonerEtiquetaFastReport(const QString& Nombre, const QString& Texto) {
  if (TElementoInforme* m = Buscar(Nombre, EsMemo)) m->Texto = Texto;
  else MensajeAviso(QStringLiteral("Error en la etiqueta '") + Nombre + QLatin1Char('\''));
}

void MostrarGraficoFastReport(const QString& Nombre, bool Visible) {
  TElementoInforme* e = Buscar(Nombre, [](TTipoElemento t) { return t == TTipoElemento::Rectangulo; });
  if (!e) e = Buscar(Nombre, [](TTipoElemento t) { return t == TTipoElemento::LineaH || t == TTipoElemento::LineaV; });
  if (e) e->Visible = Visible;
}

void CargarGraficoFastReport(const QString& Nombre, const QString& Fichero, bool Errores) {
  TElementoInforme* e = Buscar(Nombre, EsImagen);
  if (e && Fichero.isEmpty()) PlegarElemento(*e);
  else if (e) CargarImagenElemento(*e, Fichero);
  else if (!Fichero.isEmpty() && Errores)
    MensajeAviso(QStringLiteral("Error al cargar el gráfico '") + Nombre + QLatin1Char('\''), Fichero);
}

QString FicheroPlantillaFastReport(const QString& Nombre) {
  if (Nombre.isEmpty()) return QString();
  const QString propio = RutaPlataforma(Nombre);
  if (QFileInfo(propio).isFile()) return propio;
  if (propio.endsWith(QLatin1String(".fr3"), Qt::CaseInsensitive)) {
    // A form's template is our definition of the same base name beside
    // it; nothing else of that name is read.
    const QFileInfo fr3(propio);
    const QString buscado = fr3.completeBaseName() + QStringLiteral(".JSON");
    const QDir carpeta = fr3.dir();
    for (const QString& f : carpeta.entryList(QDir::Files, QDir::Name))
      if (f.compare(buscado, Qt::CaseInsensitive) == 0) return carpeta.filePath(f);
    return QString();
  }
  if (!NombreSimpleInforme(Nombre)) return QString();
  const QString programa = ProgramaInformes();
  for (const QString& separador : {QStringLiteral("_"), QString()}) {
    const QString f = BuscarSinMayusculas(
        RaizInformes(), QStringLiteral("%1/REPORTS/%1%2%3.JSON").arg(programa, separador, Nombre));
    if (!f.isEmpty()) return f;
  }
  return QString();
}

void CopiarPropiedadesPagina(const TPaginaInforme& Plantilla, TPaginaInforme& Nueva, const QString& Prefijo) {
  const QString nombre = Nueva.Nombre;
  Nueva = Plantilla;
  Nueva.Nombre = nombre;
  Nueva.Elementos.clear();
  QStringList resumenes;
  for (const TElementoInforme& e : Plantilla.Elementos)
    if (e.Tipo == TTipoElemento::Resumen) resumenes << e.Nombre;
  for (const TElementoInforme& e : Plantilla.Elementos) {
    const bool enResumen = !e.Padre.isEmpty() && resumenes.contains(e.Padre, Qt::CaseInsensitive);
    switch (e.Tipo) {
      case TTipoElemento::Seccion:
      case TTipoElemento::Banda:
      case TTipoElemento::Tabla:
        continue;
      case TTipoElemento::TextoRico:
        // Rich text on the page or in a summary band.
        if (!e.Padre.isEmpty() && !enResumen) continue;
        break;
      default:
        break;
    }
    TElementoInforme c = e;
    c.Nombre = Prefijo + e.Nombre;
    c.Padre = enResumen ? Prefijo + e.Padre : QString();
    Nueva.Elementos << c;
  }
}

bool CopiarPaginaFastReport(const QString& Pagina, const QString& Plantilla) {
  TEstadoFastReport& e = Estado();
  TPaginaInforme fuente;
  QString copiaDe;
  if (!Plantilla.isEmpty()) {
    auto proyecto = LeerPlantilla(FicheroPlantillaFastReport(Plantilla));
    TInformeDefinido* informe = proyecto ? InformePlantilla(*proyecto, QString()) : nullptr;
    TPaginaInforme* p = informe ? informe->Pagina(Pagina) : nullptr;
    if (!p) return false;
    fuente = *p;
  } else {
    const TPaginaFastReport* entrada = Entrada(Pagina);
    TPaginaInforme* p = entrada ? e.Informe.Pagina(entrada->Pagina) : nullptr;
    if (!p) return false;
    fuente = *p;
    copiaDe = p->Nombre;
  }
  const int n = e.Paginas.isEmpty() ? 1 : e.Paginas.last().NPagina + 1;
  TPaginaInforme nueva;
  nueva.Nombre = QStringLiteral("Pagina%1").arg(n);
  // A page of that name already in the report cannot be created again.
  if (e.Informe.Pagina(nueva.Nombre)) return false;
  const QString prefijo = QStringLiteral("P%1_").arg(n);
  CopiarPropiedadesPagina(fuente, nueva, prefijo);
  e.Informe.Paginas << nueva;
  e.Informe.Orden << nueva.Nombre;
  e.Paginas << TPaginaFastReport{nueva.Nombre, n, copiaDe, true, prefijo};
  return true;
}

void LiberarPaginasFastReport() {
  TEstadoFastReport& e = Estado();
  bool copias = false;
  for (int i = 1; i < e.Paginas.size(); ++i) copias |= e.Paginas[i].EsCopia;
  if (copias) {
    for (const TPaginaFastReport& p : e.Paginas)
      e.Informe.Paginas.removeIf([&](const TPaginaInforme& x) { return x.Nombre == p.Pagina; });
    LimpiarInforme();
  }
  e.Paginas.clear();
}

void CargarRichFastReport(const QString& Nombre, const QString& Fichero) {
  TElementoInforme* e = Buscar(Nombre, EsRico);
  QFile f(RutaPlataforma(Fichero));
  if (!e || Fichero.isEmpty() || !f.open(QIODevice::ReadOnly)) return;
  const QString texto = QString::fromUtf8(f.readAll());
  // RTF has no reader here: such a file leaves the item as it was.
  if (texto.startsWith(QLatin1String("{\\rtf"))) return;
  e->Texto = Qt::mightBeRichText(texto) ? texto : Qt::convertFromPlainText(texto);
}

bool EnviarInformeFastReportCorreo(const TDatosCorreoInforme& Datos) {
  TDatosDialogoCorreo correo;
  if (!DialogoCorreoInforme(Datos, correo)) return false;
  AplicarPaginas(Datos.Paginas, 50);
  const QString nombre = NormalizarTexto(Datos.Documento, 10, 20).trimmed();
  const QString fichero = QDir(CarpetaTemporalPrograma())
                              .filePath((nombre.isEmpty() ? QStringLiteral("Documento") : nombre) +
                                        QStringLiteral(".PDF"));
  if (QFileInfo::exists(fichero) && !QFile::remove(fichero)) return false;
  const bool listo = Datos.YaPreparado || Preparar(!Datos.BorrarAnterior);
  return listo && Renderizar(fichero) && ProtegerYEnviarInforme(fichero, Datos, correo);
}

bool ProcesarInformeFastReport(int Operacion, const QString& Nombre, const QString& Valor, int) {
  TEstadoFastReport& e = Estado();
  // Operation 15 leaves the join's own progress window on.
  bool noEnviado = false;
  if (OperacionSubcarpetaInforme(Operacion, Nombre, Valor, false, noEnviado)) return noEnviado;
  switch (Operacion) {
    case 0:
      SeleccionarInformeFastReport(Nombre, Valor);
      break;
    case 1:
    case 11:
      // A copied page's item carries the page's prefix; the message names
      // the item as the screen asked for it.
      if (TElementoInforme* m = Buscar(Prefijado(Nombre), EsMemo))
        m->Texto = Valor;
      else
        MensajeAviso(QStringLiteral("Error en la etiqueta '") + Nombre + QLatin1Char('\''));
      break;
    case 16:
    case 21:
      if (TElementoInforme* m = Buscar(Prefijado(Nombre), EsMemo)) {
        m->Texto = Valor;
        return true;
      }
      break;
    case 2:
      CargarGraficoFastReport(Prefijado(Nombre), Valor, true);
      break;
    case 22:
      CargarGraficoFastReport(Nombre, Valor, false);
      break;
    case 3:
      Imprimir(Valor);
      LiberarPaginasFastReport();
      break;
    case 4:
      VerPdf(Valor, 3);
      break;
    case 5:
      VerPdf(Valor, 1);
      break;
    case 9:
      VerPdf(Valor, 9);
      break;
    case 7: {
      const QString inicio = Prefijado(Nombre);
      ParaCada([&](TElementoInforme& m) {
        if (EsMemo(m.Tipo) && m.Nombre.startsWith(inicio, Qt::CaseInsensitive)) m.Texto = Valor;
      });
      break;
    }
    case 8:
      MostrarGraficoFastReport(Prefijado(Nombre), Valor != QLatin1String("0"));
      break;
    case 10:
      e.Impresion.Duplex = true;
      break;
    case 12:
      PdfFichero(Valor, false);
      LiberarPaginasFastReport();
      break;
    case 32:
      PdfFichero(Valor, true);
      break;
    case 17:
      if (!Valor.isEmpty()) {
        e.Impresion.Impresora = Valor;
        e.ImpresoraElegida = true;
      }
      break;
    case 18:
    case 23:
      MensajeAviso(kPendiente);
      break;
    case 20:
      PonerCopiasInforme(e.Impresion, Valor);
      break;
    case 24: {
      const QString nombre = Nombre.trimmed().toUpper();
      if (DatasetsPrincipal().value(nombre) && !e.Datasets.contains(nombre)) e.Datasets << nombre;
      break;
    }
    case 25:
      Exportar(true);
      break;
    case 26:
      Exportar(false);
      break;
    case 27:
      return CopiarPaginaFastReport(Nombre, Valor);
    case 28:
      CargarRichFastReport(Prefijado(Nombre), Valor);
      break;
    case 29:
      if (TElementoInforme* r = Buscar(Prefijado(Nombre), EsRico))
        r->Texto = Qt::mightBeRichText(Valor) ? Valor : Qt::convertFromPlainText(Valor);
      break;
    case 30:
      if (Valor == QLatin1String("0") || Valor == QLatin1String("1")) {
        const QString prefijo = PrefijoPaginaFastReport();
        ParaCada([&](TElementoInforme& el) {
          if (el.Nombre.startsWith(prefijo, Qt::CaseInsensitive) &&
              (Nombre.isEmpty() || el.Etiqueta.startsWith(Nombre)))
            el.Visible = Valor == QLatin1String("1");
        });
      }
      break;
    case 31: {
      const QString inicio = Prefijado(Nombre);
      ParaCada([&](TElementoInforme& c) {
        if (c.Tipo == TTipoElemento::Casilla && c.Nombre.startsWith(inicio, Qt::CaseInsensitive))
          c.Marcado = Valor == QLatin1String("*");
      });
      break;
    }
    case 33: {
      const QStringList items = ItemsValorInforme(Valor, 2);
      AplicarPaginas(items[0]);
      Preparar(Marca(items[1]));
      LiberarPaginasFastReport();
      break;
    }
    default:
      // 6 and codes over 33.
      break;
  }
  return false;
}
