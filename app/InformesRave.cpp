#include "app/InformesRave.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/FuncionesPDF.h"
#include "common/Mensajes.h"
#include "platform/report/InformeBandas.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/win/Rutas.h"

namespace {

struct TEstadoRave {
  std::unique_ptr<TProyectoInforme> Proyecto;
  QString Fichero;   // definition of the current project
  QString Informe;   // current report
  QString Pagina;    // current page
  QString Familia;   // page-picture family of the next selection
  TInformeDefinido* Seleccionado = nullptr;  // the selected report
  TOpcionesImpresion Impresion;
};

TEstadoRave& Estado() {
  static TEstadoRave e;
  return e;
}

TInformeDefinido* InformeActual(const QString& Nombre = QString()) {
  TEstadoRave& e = Estado();
  if (!e.Proyecto) return nullptr;
  // The selected report answers to its name, so that a project with one
  // report of a name per family prints the one selected.
  if (e.Seleccionado && (Nombre.isEmpty() || e.Seleccionado->Nombre.compare(Nombre, Qt::CaseInsensitive) == 0))
    return e.Seleccionado;
  if (!Nombre.isEmpty())
    if (TInformeDefinido* i = e.Proyecto->Informe(Nombre, e.Familia)) return i;
  return e.Proyecto->Informe(e.Informe, e.Familia);
}

TPaginaInforme* PaginaActual() {
  TInformeDefinido* i = InformeActual();
  return i ? i->Pagina(Estado().Pagina) : nullptr;
}

TElementoInforme* Elemento(const QString& Nombre, TTipoElemento Tipo) {
  TPaginaInforme* p = PaginaActual();
  return p ? p->Elemento(Nombre, Tipo) : nullptr;
}

void CerrarProyecto() {
  TEstadoRave& e = Estado();
  e.Seleccionado = nullptr;
  e.Proyecto.reset();
  e.Fichero.clear();
  e.Informe.clear();
  e.Pagina.clear();
  e.Impresion = TOpcionesImpresion();
}

// The pages of a comma-separated list replace the report's own; an empty
// list leaves them.
void PonerPaginas(TInformeDefinido* Informe, const QString& Lista) {
  if (Informe && !Lista.trimmed().isEmpty()) Informe->PonerPaginas(Lista.split(QLatin1Char(',')));
}

// The rows of the main window's data connection into the report's bands
// over it (none when no dataset is set); the dataset is left on its first
// row.
void LlenarBandasDatos(TInformeDefinido& Informe) {
  TDataSet* d = DatosPrincipal().ConexionGenerarPDF.data();
  for (TPaginaInforme& p : Informe.Paginas)
    for (TElementoInforme& e : p.Elementos) {
      if (e.Tipo != TTipoElemento::Banda || e.Datos.compare(QLatin1String("ConexionGenerarPDF"), Qt::CaseInsensitive) != 0)
        continue;
      e.Registros.clear();
      if (!d) continue;
      for (d->First(); !d->Eof(); d->Next()) {
        QVariantMap fila;
        for (TField* f : d->Fields()) fila.insert(f->FieldName().toUpper(), f->AsString());
        e.Registros << fila;
      }
      d->First();
    }
}

QList<TPaginaMaquetada> Maquetar(TInformeDefinido& Informe) {
  LlenarBandasDatos(Informe);
  return MaquetarInforme(Informe);
}

// Lays out the report and writes it to Fichero.
bool GenerarPdf(TInformeDefinido* Informe, const QString& Fichero) {
  if (!Informe) return false;
  return EscribirPdfInforme(Maquetar(*Informe), Fichero);
}

// PDF shown in the viewer (operations 4, 5 and 9).
void VerPdf(const QString& Nombre, const QString& Valor, int TipoPreview) {
  TInformeDefinido* informe = InformeActual(Nombre);
  const QStringList items = ItemsValorInforme(Valor, 5);
  if (!Valor.isEmpty()) PonerPaginas(informe, items[0].isEmpty() ? QStringLiteral("Pagina1") : items[0]);
  const QString carpeta = CarpetaTemporalInforme(QString());
  CrearCarpeta(carpeta);
  const QString documento = items[4];
  const QString fichero = EscribirPdfConReintentos(
      QDir(carpeta).filePath(NombreSimpleInforme(documento) ? documento : QStringLiteral("TPDF")),
      [&](const QString& f) { return GenerarPdf(informe, f); });
  CerrarProyecto();
  MostrarPdfInforme(fichero, TipoPreview, items);
}

// The definition beside a project component of the program's own folder.
QString DefinicionPrograma(const QString& Base) {
  return QStringLiteral("%1/INFORMES/%2.JSON").arg(ProgramaInformes(), Base);
}

}  // namespace

TProyectoInforme* ProyectoRaveActual() { return Estado().Proyecto.get(); }

void ReiniciarInformesRave() {
  CerrarProyecto();
  Estado().Familia.clear();
}

void ElegirFamiliaFondoRave(const QString& Familia) { Estado().Familia = Familia; }

QString FicheroDefinicionRave(const QString& Selector, const QString& Informe) {
  QString relativa;
  const QString s = Selector.toUpper();
  if (Selector.isEmpty()) relativa = DefinicionPrograma(QStringLiteral("MODELOS"));
  else if (s == QLatin1String("DUVURO2")) relativa = DefinicionPrograma(QStringLiteral("MODELOS2"));
  else if (s == QLatin1String("ZIDUDU")) relativa = DefinicionPrograma(QStringLiteral("MODELOSPDF"));
  else if (s == QLatin1String("BALANCE1990")) relativa = DefinicionPrograma(QStringLiteral("BALANCE1990"));
  else if (s == QLatin1String("PYG1990")) relativa = DefinicionPrograma(QStringLiteral("PYG1990"));
  else if (!NombreSimpleInforme(Selector)) return QString();
  else if (s.startsWith(QLatin1String("MODELO")))
    relativa = QStringLiteral("ZIDUDU/MODELOS/%1/%1.JSON").arg(Selector);
  else if (s.startsWith(QLatin1String("ANEXOS"))) {
    if (!NombreSimpleInforme(Informe)) return QString();
    relativa = QStringLiteral("VZK%1/ANEXOS/%2/%2.JSON").arg(Selector.mid(6, 3), Informe);
  } else if (s.startsWith(QLatin1String("CUENTAS")))
    relativa = QStringLiteral("ZIDUDU/CUENTAS/%1/%2/%3.JSON").arg(Selector.mid(7, 4), Selector.mid(11), Selector);
  else if (s.startsWith(QLatin1String("SOCIEDADES")))
    relativa = QStringLiteral("ZIDUDU/SOCIEDADES/SOC%1/SOC%1.JSON").arg(Selector.mid(10, 4));
  else
    return QString();
  const QString encontrado = BuscarSinMayusculas(RaizInformes(), relativa);
  return encontrado.isEmpty() ? QDir(RaizInformes()).filePath(relativa) : encontrado;
}

void SeleccionarInformeRave(const QString& Especificacion, const QString& Pagina) {
  TEstadoRave& e = Estado();
  const int coma = Especificacion.indexOf(QLatin1Char(','));
  QString selector, informe = Especificacion, fichero;
  bool conFichero = true;
  if (coma >= 0) {
    selector = Especificacion.left(coma).trimmed();
    informe = Especificacion.mid(coma + 1).trimmed();
  }
  const QString s = selector.toUpper();
  static const QStringList sinProyecto = {"DEVADA", "DUVURO", "DUVUVU", "VZKREC", "VZKRHF",
                                          "VZKRHV", "VZKRHG", "VZKRHC"};
  const bool conocido = selector.isEmpty() || s == QLatin1String("DUVURO2") || s == QLatin1String("ZIDUDU") ||
                        s == QLatin1String("BALANCE1990") || s == QLatin1String("PYG1990") ||
                        s.startsWith(QLatin1String("MODELO")) || s.startsWith(QLatin1String("ANEXOS")) ||
                        s.startsWith(QLatin1String("CUENTAS")) || s.startsWith(QLatin1String("SOCIEDADES"));
  if (sinProyecto.contains(s) || s.startsWith(QLatin1String("AYUDA"))) {
    // Projects of other programs, and the help projects: none here.
    CerrarProyecto();
    MensajeAviso(QStringLiteral("Error al cargar la página"));
    return;
  }
  // The notes' pages name a fixed alias of the year's project: given a
  // page, they take it from the report of the project already open.
  const bool alias = (s == QLatin1String("CUENTASPYME") || s == QLatin1String("CUENTASABR")) && !Pagina.isEmpty() &&
                     e.Proyecto;
  if (alias) conFichero = false;
  else if (conocido) fichero = FicheroDefinicionRave(selector, informe);
  else {
    // Any other selector keeps the current project.
    conFichero = false;
    informe = Especificacion;
  }
  if (conFichero && (Pagina.isEmpty() || !e.Proyecto || e.Fichero != fichero)) {
    CerrarProyecto();
    if (!fichero.isEmpty()) e.Proyecto = LeerDefinicionInforme(fichero);
    e.Fichero = fichero;
    TAplicacion* a = ObtenerAplicacion();
    if (a) e.Impresion.Impresora = a->IGrafica;
  }
  const QString pagina = Pagina.isEmpty() ? QStringLiteral("Pagina1") : Pagina;
  TInformeDefinido* i = e.Proyecto ? e.Proyecto->Informe(informe, e.Familia) : nullptr;
  if (!i || !i->Pagina(pagina)) {
    MensajeAviso(QStringLiteral("Error al cargar la página"));
    return;
  }
  e.Informe = i->Nombre;
  e.Seleccionado = i;
  e.Pagina = i->Pagina(pagina)->Nombre;
}

void PonerEtiquetaRave(const QString& Nombre, const QString& Texto) {
  if (TElementoInforme* t = Elemento(Nombre, TTipoElemento::Texto)) t->Texto = Texto;
  else MensajeAviso(QStringLiteral("Error en la etiqueta '") + Nombre + QLatin1Char('\''));
}

void PonerMemoRave(const QString& Nombre, const QString& Texto) {
  if (TElementoInforme* t = Elemento(Nombre, TTipoElemento::Memo)) t->Texto = Texto;
  else MensajeAviso(QStringLiteral("Error en el memo '") + Nombre + QLatin1Char('\''));
}

void MostrarGraficoRave(const QString& Nombre, bool Visible, bool Errores) {
  for (TTipoElemento t : {TTipoElemento::Rectangulo, TTipoElemento::LineaH, TTipoElemento::LineaV})
    if (TElementoInforme* e = Elemento(Nombre, t)) {
      e->Grosor = Visible ? 1 : 0;
      return;
    }
  if (TElementoInforme* e = Elemento(Nombre, TTipoElemento::Seccion)) {
    e->Visible = Visible;
    return;
  }
  if (Errores) MensajeAviso(QStringLiteral("Error en el gráfico '") + Nombre + QLatin1Char('\''));
}

void CargarGraficoRave(const QString& Nombre, const QString& Fichero, bool Errores) {
  if (Fichero.isEmpty()) {
    for (TTipoElemento t : {TTipoElemento::ImagenJPEG, TTipoElemento::ImagenBMP})
      if (TElementoInforme* e = Elemento(Nombre, t)) PlegarElemento(*e);
    return;
  }
  const bool jpeg = Fichero.right(3).compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0;
  TElementoInforme* e = Elemento(Nombre, jpeg ? TTipoElemento::ImagenJPEG : TTipoElemento::ImagenBMP);
  if (e) CargarImagenElemento(*e, Fichero);
  else if (Errores) MensajeAviso(QStringLiteral("Error al cargar el gráfico '") + Nombre + QLatin1Char('\''), Fichero);
}

namespace {

TElementoInforme* ElementoCualquiera(const QString& Nombre) {
  TPaginaInforme* p = PaginaActual();
  if (!p) return nullptr;
  for (TElementoInforme& e : p->Elementos)
    if (e.Nombre.compare(Nombre, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

}  // namespace

bool ColocarElementoRave(const QString& Nombre, double Arriba, double Alto) {
  TElementoInforme* e = ElementoCualquiera(Nombre);
  if (!e) return false;
  e->Arriba = Arriba;
  e->Alto = Alto;
  return true;
}

bool OcultarElementoRave(const QString& Nombre) {
  TElementoInforme* e = ElementoCualquiera(Nombre);
  if (!e) return false;
  e->Visible = false;
  return true;
}

bool ColorTextoRave(const QString& Nombre, quint32 Color) {
  TElementoInforme* e = ElementoCualquiera(Nombre);
  if (!e) return false;
  e->Color = ColorDeEntero(Color);
  return true;
}

double ArribaElementoRave(const QString& Nombre) {
  const TElementoInforme* e = ElementoCualquiera(Nombre);
  return e ? e->Arriba : 0.0;
}

void EjecutarInformeRave(const QString& Informe) {
  TEstadoRave& e = Estado();
  TInformeDefinido* informe = InformeActual(Informe);
  if (informe) ImprimirPaginas(Maquetar(*informe), e.Impresion);
  CerrarProyecto();
}

bool EnviarInformeRaveCorreo(const TDatosCorreoInforme& Datos) {
  TDatosDialogoCorreo correo;
  if (!DialogoCorreoInforme(Datos, correo)) return false;
  TInformeDefinido* informe = InformeActual(Datos.Informe);
  PonerPaginas(informe, Datos.Paginas);
  const QString fichero = QDir(CarpetaTemporalPrograma())
                              .filePath((NombreSimpleInforme(Datos.Documento) ? Datos.Documento
                                                                              : QStringLiteral("Documento")) +
                                        QStringLiteral(".PDF"));
  GenerarPdf(informe, fichero);
  CerrarProyecto();
  return ProtegerYEnviarInforme(fichero, Datos, correo);
}

bool ProcesarInformeRave(int Operacion, const QString& Nombre, const QString& Valor, int) {
  TEstadoRave& e = Estado();
  bool noEnviado = false;
  if (OperacionSubcarpetaInforme(Operacion, Nombre, Valor, true, noEnviado)) return noEnviado;
  switch (Operacion) {
    case 0:
      SeleccionarInformeRave(Nombre, Valor);
      break;
    case 1:
      PonerEtiquetaRave(Nombre, Valor);
      break;
    case 16:
      if (TElementoInforme* t = Elemento(Nombre, TTipoElemento::Texto)) t->Texto = Valor;
      break;
    case 2:
    case 22:
      CargarGraficoRave(Nombre, Valor, Operacion == 2);
      break;
    case 3:
      PonerPaginas(InformeActual(Nombre), Valor);
      EjecutarInformeRave(Nombre);
      break;
    case 4:
      VerPdf(Nombre, Valor, 3);
      break;
    case 5:
      VerPdf(Nombre, Valor, 1);
      break;
    case 9:
      VerPdf(Nombre, Valor, 9);
      break;
    case 7:
      if (TPaginaInforme* p = PaginaActual())
        for (TElementoInforme& t : p->Elementos)
          if (t.Tipo == TTipoElemento::Texto && t.Nombre.startsWith(Nombre, Qt::CaseInsensitive)) t.Texto = Valor;
      break;
    case 8: {
      const QStringList partes = Valor.split(QLatin1Char(','));
      MostrarGraficoRave(Nombre, partes.value(0) != QLatin1String("0"), partes.value(1) != QLatin1String("1"));
      break;
    }
    case 10:
      e.Impresion.Duplex = true;
      break;
    case 11:
      PonerMemoRave(Nombre, Valor);
      break;
    case 21:
      if (TElementoInforme* t = Elemento(Nombre, TTipoElemento::Memo)) t->Texto = Valor;
      break;
    case 12: {
      const QStringList items = ItemsValorInforme(Valor, 4);
      TInformeDefinido* informe = InformeActual(Nombre);
      PonerPaginas(informe, items[0]);
      const QString fichero = RutaPlataforma(items[1] + items[2] + QStringLiteral(".PDF"));
      const bool escrito = GenerarPdf(informe, fichero);
      CerrarProyecto();
      if (escrito && !items[3].isEmpty()) EncriptarPDF(fichero, items[3]);
      break;
    }
    case 17:
      if (!Valor.isEmpty()) e.Impresion.Impresora = Valor;
      break;
    case 18:
      if (TPaginaInforme* p = PaginaActual()) p->Bandeja = Nombre.toInt();
      break;
    case 20:
      PonerCopiasInforme(e.Impresion, Valor);
      break;
    case 23:
      if (TPaginaInforme* p = PaginaActual())
        if (TElementoInforme* b = p->Elemento(Nombre, TTipoElemento::Banda)) b->Visible = false;
      break;
    case 24:
      UnirSubcarpetaInforme(Nombre, Valor);
      break;
    default:
      break;
  }
  return false;
}
