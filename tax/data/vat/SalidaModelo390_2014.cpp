/*
 * Takes a saved return to its two kinds of output, the agency's XML file and the PDF draft. For
 * the file, the data handed over by the screen go through the folder check, a freshly initialised
 * record, the validation and the writer, and the web page comes last; a step that refuses ends the
 * run with false. The draft instead reads header and cells back from storage. The program code
 * decides which company data, representatives and file name are used, and company 0 stands for a
 * return keyed by year and type alone.
 */
#include "tax/data/vat/SalidaModelo390_2014.h"

#include <QVariantList>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/ModificarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CalculoEstimacion390.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/SalidaProgramas390.h"

namespace {

// The columns of the list: the page and the text, in line order.
const QStringList kDisenoErrores138 = {QStringLiteral("{1}1{4}PAG{5}Pagina{7}1{9}2"),
                                       QStringLiteral("{1}1{4}TEX{5}Error{7}60{9}1")};

// An empty folder stays empty, because a lone "/" would point at the root. "C:/AEAT" becomes
// "C:/AEAT/" and a folder already ending in "/" is unchanged, so the file name can simply be
// appended.
QString ConSeparador(QString Carpeta) {
  if (!Carpeta.isEmpty() && !Carpeta.endsWith(QLatin1Char('/'))) Carpeta += QLatin1Char('/');
  return Carpeta;
}

// Only an https address, in upper or lower case, passes; with an empty text or a local path no
// page is opened.
bool EsDireccionWeb(const QString& Direccion) {
  return Direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The representatives the declarant of a program reads: file 3 of the
// estimation program by company; the taxes program takes its
// representative from the company's record.
QList<TRepresentante390> RepresentantesPrograma390(const QString& Programa, int Empresa) {
  if (Programa == QLatin1String("VZKEST")) return LeerRepresentantesEstimacion390(Empresa);
  return {};
}

// The head of the stored return: its emission date and, for a substitute
// return, the number it replaces.
void CabeceraBorrador390(RegistroBorrador390& r, int Fichero, int Ano, int TipoDeclaracion, int Empresa) {
  TCadenaFiltro filtro{Igual(QStringLiteral("ANO"), Ano), Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)};
  QString orden = QStringLiteral("ANO,TIPDEC");
  // The company joins both the filter and the order, so the order names the same key fields as the
  // filter. With 0 the header is looked up by year and type only.
  if (Empresa != 0) {
    filtro << Igual(QStringLiteral("EMP"), Empresa);
    orden += QStringLiteral(",EMP");
  }
  const QList<TFilaDatos> cabecera =
      LeerFilasFicheroCampos(Fichero, orden, QStringLiteral("ANO,TIPDEC,FECEMI,DECANT"), 0, filtro);
  // Without a stored header the date and the previous number keep their initial values, and the
  // year below is still set.
  if (!cabecera.isEmpty()) {
    const TFilaDatos& c = cabecera.first();
    if (TipoDeclaracion == 2) {
      r.Sustitutiva = true;
      r.Anterior = c.value(QStringLiteral("DECANT")).toString().trimmed();
    }
    r.Fecha = c.value(QStringLiteral("FECEMI")).toInt();
  }
  r.Ano = Ano;
}

}  // namespace

bool ProgramaEmpresas390(const QString& Programa) {
  return Programa == QLatin1String("VZKIMP") || Programa == QLatin1String("VZKEST");
}

QString NombreFichero390_2014(int Ano, const QString& BDatos) {
  return QStringLiteral("390_") + QString::number(Ano) + QLatin1Char('_') + BDatos + QStringLiteral(".XML");
}

QString CarpetaFichero390_2014(const QString& RutaFicherosAEAT, bool Internet) {
  const QString ruta = RutaFicherosAEAT.trimmed();
  // Filing gets no temporary folder: with Internet true and no folder set the result is empty, so
  // callers make sure of the folder beforehand.
  if (ruta.isEmpty() && !Internet) return ConSeparador(CarpetaTemporalPrograma());
  return ConSeparador(ruta.isEmpty() ? QString() : RutaPlataforma(ruta));
}

namespace {

// The record's file (in the folder of the agency's files) and the return's
// data: substitutive with its previous return, date, year, tax office.
void CabeceraModelo390_2014(RegistroModelo390& r, const TDatosSalida390& d, const TParametrosActual& p,
                            const QString& NombreFichero) {
  r.RutaFichero = CarpetaFichero390_2014(p.RutaFicherosAEAT, d.Internet);
  r.NombreFichero = NombreFichero;
  if (d.TipoDeclaracion == 2) {
    r.Sustitutiva = true;
    r.Anterior = d.Anterior;
  }
  r.FechaEmision = d.FechaEmision;
  r.Ejercicio = d.Ano;
  r.Administracion = p.CodigoAdministracion;
}

}  // namespace

void RellenarModelo390_2014(RegistroModelo390& r, const TDatosSalida390& d, const TParametrosActual& p,
                            const QList<TRepresentante390>& Representantes, const QString& BDatos) {
  CabeceraModelo390_2014(r, d, p, NombreFichero390_2014(d.Ano, BDatos));
  DeclaranteModelo390(r, p, Representantes, true);
  CopiarCeldas390(d.Celdas, r);
}

void RellenarProgramas390_2014(RegistroModelo390& r, const TDatosSalida390& d, const TParametrosActual& p,
                               const TEmpresaActual& e, const QList<TRepresentante390>& Representantes,
                               const QString& BDatos) {
  CabeceraModelo390_2014(r, d, p, NombreFicheroModelo390_2014(d.Programa, d.Ano, BDatos, d.Empresa));
  DeclaranteProgramas390(r, d.Programa, e, Representantes);
  CopiarCeldas390(d.Celdas, r);
}

QList<TError390> ErroresModelo390_2014(const RegistroModelo390& r) {
  QList<TError390> e;
  if (r.Textos(4).isEmpty()) e << TError390{1, QStringLiteral("Actividad principal obligatoria")};
  // Keys 0 and 7 are both refused, 1 and 6 both pass. An empty activity and a wrong key are
  // separate errors and can appear together.
  const qint64 clave = TextoAEntero(r.Textos(10));
  if (clave <= 0 || clave > 6)
    e << TError390{1, QStringLiteral("La clave de la Actividad principal debe estar comprendida entre 1 y 6")};
  // With 95 = 1000, 96 = 100, 97 = 50 and the others 0, box 86 must be 850. The difference is
  // rounded before the comparison, since sums of doubles can leave a tiny remainder that would
  // otherwise count as an error.
  const double diferencia =
      r.Importes(86) - (r.Importes(95) - r.Importes(96) - r.Importes(524) - r.Importes(97) - r.Importes(98));
  if (RedondearImporte(diferencia) != 0.0)
    e << TError390{6, QStringLiteral("La casilla 86 debe ser igual a [95 - 96 - 524 - 97 - 98]")};
  return e;
}

bool ComprobarErrores390_2014(TInforme& Listado, const RegistroModelo390& Registro) {
  QList<TError390> errores;
  {
    TVentanaProceso390 ventana(QStringLiteral("Validando Fichero"));
    errores = ErroresModelo390_2014(Registro);
  }
  if (errores.isEmpty()) return false;
  QList<QVariantList> filas;
  // The values follow the order of kDefinicionErrores138: line number from 1, page, text. If box
  // 86 is the first error, its row is 1, 6 and the text.
  for (int i = 0; i < errores.size(); ++i) filas << QVariantList{i + 1, errores.at(i).Pagina, errores.at(i).Texto};
  ListarErroresGeneracion(Listado, QStringLiteral("390"), QString::fromLatin1(kDefinicionErrores138),
                          kDisenoErrores138, filas);
  // The answer is inverted because true means stop: confirming the file despite its errors returns
  // false and the writer goes ahead.
  return !ConfirmarFicheroConErrores();
}

bool GenerarFicheroXML390_2014(TInforme& Listado, const TDatosSalida390& d) {
  // A year after the last design the program holds is refused before
  // anything is read or written.
  if (const QString sinDiseno = RechazoEjercicioSinDiseno(QStringLiteral("390"), d.Ano); !sinDiseno.isEmpty()) {
    MensajeAviso(sinDiseno);
    return false;
  }
  // The other programs hold the chosen company's record already; this
  // program's is refreshed from its parameters.
  const bool programa = ProgramaEmpresas390(d.Programa);
  // Runs before the reference to the parameters is taken, so the folder, tax office and declarant
  // come from refreshed data.
  if (!programa) CargarEmpresaActual();
  const TParametrosActual& p = ParametrosActual();
  // The pre-declaration needs no folder check, as CarpetaFichero390_2014 falls back to the
  // temporary folder when none is set.
  if (d.Internet) {
    const QString linea = QStringLiteral("Confirme si desea indicarla");
    if (!(d.AbrirParametros ? ComprobarRutaFicherosAgencia(linea, d.AbrirParametros)
                            : ComprobarRutaFicherosAgencia(linea)))
      return false;
  }
  const TAplicacion* a = ObtenerAplicacion();
  const QString bdatos = a ? a->BDatos : QString();
  RegistroModelo390 r;
  {
    TVentanaProceso390 ventana(QStringLiteral("Generando modelo 390"));
    // Must come before the filling, which sets some fields only in certain cases, such as those of
    // a substitute return.
    InicializarModelo390(r);
    if (programa)
      RellenarProgramas390_2014(r, d, p, DatosEmpresaActual(), RepresentantesPrograma390(d.Programa, d.Empresa),
                                bdatos);
    else
      RellenarModelo390_2014(r, d, p, LeerRepresentantes390(), bdatos);
  }
  return EscribirFicheroXML390(Listado, r, d.Internet, &GenerarXML390_2014);
}

TVentanaProceso390::TVentanaProceso390(const QString& Texto) { AbrirMensajeProceso(Texto, false); }
TVentanaProceso390::~TVentanaProceso390() { CerrarMensajeProceso(); }

// The result tells whether the file was written, not whether a page was opened: declining the
// question or getting no https address still returns true. The writer reports through the record,
// whose Listado is read after the call.
bool EscribirFicheroXML390(TInforme& Listado, RegistroModelo390& r, bool Internet,
                           void (*Escribir)(RegistroModelo390& Registro)) {
  if (ComprobarErrores390_2014(Listado, r)) return false;
  Escribir(r);
  // The agency's page only for a file that exists: a failed write has
  // already said why.
  if (!r.Listado) return false;
  const QString fichero = r.RutaFichero + r.NombreFichero;
  if (Internet) {
    if (Confirmar(QStringLiteral("Ficheros generados: ") + fichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
      const QString direccion = ObtenerUrlAEAT(r.Ejercicio, 390, fichero, false);
      if (EsDireccionWeb(direccion)) AbrirDireccionEscritorio(direccion);
    }
  } else {
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria"),
                 QStringLiteral("para generar la predeclaración"));
    const QString direccion = ObtenerUrlAEAT(r.Ejercicio, 390, fichero, true);
    if (EsDireccionWeb(direccion)) AbrirDireccionEscritorio(direccion);
  }
  return true;
}

void SellarSalida390_2014(int Fichero, int Ano, int TipoDeclaracion, bool Internet, bool Generado, int Empresa) {
  // The key parts are joined by character 255: year 2014, type 1 and company 7 give 2014, 1 and 7
  // with that character between them.
  QString clave = QString::number(Ano) + QChar(0x00FF) + QString::number(TipoDeclaracion);
  if (Empresa != 0) clave += QChar(0x00FF) + QString::number(Empresa);
  // A run that wrote nothing stores 0 and so removes the date of an earlier output; the field of
  // the other kind of output is untouched.
  ModificarRegistro(Fichero, clave,
                    Internet ? QStringLiteral("FECFIC") : QStringLiteral("FECLIS"),
                    QString::number(Generado ? FechaHoy() : 0));
}

void ImprimirBorradorGuardado390_2014(int Fichero, int Ano, int TipoDeclaracion) {
  const TParametrosActual& p = ParametrosActual();
  RegistroBorrador390 r;
  InicializarBorrador390(r);
  CabeceraBorrador390(r, Fichero, Ano, TipoDeclaracion, 0);
  r.NIF = p.CIF;
  r.Nombre = p.Nombre;
  r.Poblacion = p.Poblacion;
  r.Telefono = p.Telefono;
  if (!p.EsSociedad) PersonaFisicaBorrador390(r, p, LeerRepresentantes390());
  CopiarCeldas390(LeerCeldas390(AlmacenCeldas390_2014(), {Ano, TipoDeclaracion}), r);
  r.ModoImpresion = miPDF;
  ImprimirBorrador390_2014(r);
}

void ImprimirBorradorProgramas390_2014(const QString& Programa, int FicheroCabecera, int FicheroCeldas, int Ano,
                                       int TipoDeclaracion, int Empresa) {
  RegistroBorrador390 r;
  InicializarBorrador390(r);
  CabeceraBorrador390(r, FicheroCabecera, Ano, TipoDeclaracion, Empresa);
  // The list of representatives is empty for any program but VZKEST, so the taxes program works
  // from the company's record alone.
  BorradorProgramas390(r, Programa, DatosEmpresaActual(), RepresentantesPrograma390(Programa, Empresa));
  CopiarCeldas390(LeerCeldas390(AlmacenCeldasProgramas390(FicheroCeldas), {Ano, TipoDeclaracion, Empresa}), r);
  r.ModoImpresion = miPDF;
  ImprimirBorrador390_2014(r);
}
