/*
 * Reads the lines of a 193 return as perceptors and either checks them or turns them into detail
 * records for the agency's file. LeerLineas193 feeds both paths, so the checks and the file start
 * from the same data. As in the 190, the master record runs through initialising, opening, details
 * and generating, and its Listado mark tells whether there is a file. Nothing is caught here, so
 * exceptions reach the caller.
 */
#include "tax/data/withholding/Fichero193.h"

#include <QDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "platform/win/Rutas.h"
#include "tax/data/withholding/CalculoModelo193.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/withholding/Modelo193.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kLineas193 = 419;

}  // namespace

QString NombreFichero193(int Ejercicio, const QString& Empresa) {
  return QStringLiteral("193_") + QString::number(Ejercicio) + QLatin1Char('_') + Empresa + QStringLiteral(".193");
}

// Year and type are fixed by the filter, so the lines come in LIN order.
QList<TPerceptor193> LeerLineas193(int Ejercicio, int TipoDeclaracion) {
  QList<TPerceptor193> r;
  const TCadenaFiltro filtro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)};
  for (const TFilaDatos& f : LeerFilasFichero(kLineas193, QStringLiteral("ANO,TIPDEC,LIN"), 0, filtro)) {
    r << Perceptor193DeFila(columnas_consulta::TColumnasDeMapa{f});
  }
  return r;
}

// A line can give two errors, one per rule. Identifiers made only of spaces count as empty, and
// the representative's is enough to meet the first rule.
QList<TErrorValidacion193> ErroresLineas193(const QList<TPerceptor193>& Lineas) {
  QList<TErrorValidacion193> r;
  for (const TPerceptor193& l : Lineas) {
    if (l.NIF.trimmed().isEmpty() && l.NIFRepresentante.trimmed().isEmpty())
      r << TErrorValidacion193{l.NIF, QStringLiteral("N.I.F. del perceptor obligatorio")};
    if (l.Clave == 0) r << TErrorValidacion193{l.NIF, QStringLiteral("Clave de percepción obligatoria")};
  }
  return r;
}

bool ValidarFichero193(int Ejercicio, int TipoDeclaracion, TInforme& Listado) {
  if (Ejercicio < 2012) return false;
  QList<TErrorValidacion193> errores;
  {
    // The window lasts only for this block and is gone before the list or the question is shown.
    TVentanaProceso proceso(QStringLiteral("Validando Fichero"), false);
    errores = ErroresLineas193(LeerLineas193(Ejercicio, TipoDeclaracion));
  }
  if (errores.isEmpty()) return false;
  QList<QVariantList> filas;
  // The first column is the running number of the message, not the number of the line in the
  // return.
  for (int i = 0; i < errores.size(); ++i)
    filas << QVariantList{i + 1, errores.at(i).NIF.left(10), errores.at(i).Texto.left(200)};
  ListarErroresGeneracion(Listado, QStringLiteral("193"), QStringLiteral("I_LIN*,S10_NIF,S200_TEX"),
                          {QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}1{9}1"), QStringLiteral("{1}1{4}TEX{5}Error{7}100{9}1")},
                          filas);
  // True stops the output, so a yes to generating returns false.
  return !ConfirmarFicheroConErrores();
}

QString LetraClave193(int Clave) {
  // 1 gives A and 4 gives D; anything outside 1 to 4, such as the 0 of a line without a key, gives
  // an empty text.
  return Clave >= 1 && Clave <= 4 ? QString(QLatin1Char(static_cast<char>('A' + Clave - 1))) : QString();
}

RegistroDetalle193 DetalleLinea193(const TPerceptor193& l) {
  RegistroDetalle193 d;
  InicializarDetalle193(d);
  d.NIFPerceptor = l.NIF;
  d.NIFRepresentante = l.NIFRepresentante;
  d.Nombre = l.Nombre;
  d.Provincia = l.Provincia;
  d.ClavePercepcion = LetraClave193(l.Clave);
  d.Naturaleza = l.Naturaleza;
  // Only modality 2 is in kind; 0 and 1 go as cash.
  d.EnEspecie = l.Modalidad == 2;
  d.Base = l.Base;
  d.Porcentaje = l.Porcentaje;
  d.Retencion = l.Retencion;
  d.EjercicioDevengo = l.Devengo;
  return d;
}

void PrepararMaestro193(RegistroMaestro193& m, const TPeticionFichero193& p, const TParametrosActual& par) {
  InicializarMaestro193(m);
  m.RutaFichero = par.RutaFicherosAEAT;
  m.NombreFichero = NombreFichero193(p.Ejercicio, p.Empresa);
  m.Ejercicio = p.Ejercicio;
  m.NIFRetenedor = par.CIF;
  m.Nombre = par.Nombre;
  // With 0 in the parameters the initialiser's waiting time stays.
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
  ContactoYTipoInformativa(m, par, p.TipoDeclaracion);
  // Has to follow the call above, which receives the declaration type; the previous number is
  // filled in only for these two kinds.
  if (m.Complementaria || m.Sustitutiva) m.Justificante = p.Anterior;
}

bool GenerarFichero193(const TPeticionFichero193& p) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  RegistroMaestro193 m;
  PrepararMaestro193(m, p, ParametrosActual());
  {
    std::unique_ptr<TVentanaProceso> proceso;
    // From 2012 the window is always shown, before that only with a generator installed; otherwise
    // the pointer stays null. The block closes it before the messages.
    if (p.Ejercicio >= 2012 || !LoteGenerador(QStringLiteral("193"), p.Ejercicio).isEmpty())
      proceso = std::make_unique<TVentanaProceso>(QStringLiteral("Generando modelo 193"), false);
    // The file is opened before the first detail and generated after the last one, all on the same
    // record.
    AbrirFichero193(m);
    for (const TPerceptor193& l : LeerLineas193(p.Ejercicio, p.TipoDeclaracion))
      GrabarDetalle193(m, DetalleLinea193(l));
    GenerarModelo193(m);
  }
  if (!m.Listado) {
    QString texto;
    for (int i = 1; i <= m.NumeroErrores; ++i) texto += QStringLiteral("* ") + m.Errores[i] + QLatin1Char('\r');
    // A failure without messages shows no window, and the caller learns of it only from the false.
    if (!texto.isEmpty()) MensajeAyuda(texto, 700, 20);
    return false;
  }
  const QString fichero = QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  if (Confirmar(QStringLiteral("Ficheros generados: ") + m.RutaFichero + m.NombreFichero,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    const QString direccion = ObtenerUrlAEAT(p.Ejercicio, 193, fichero, false);
    // Without an address nothing is opened, and the result is still true because the file is
    // already written.
    if (!direccion.isEmpty()) AbrirDireccionEscritorio(direccion);
  }
  return true;
}
