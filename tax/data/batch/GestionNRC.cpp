/*
 * Gathers the returns that need a payment code, writes the request file for the bank, and stores
 * the codes of the bank's reply in the returns. LeerDeclaracionesNRC collects lines over the
 * company walk, and GenerarFicheroSolicitudNRC writes them with partner and company placed inside
 * the name field. LeerRespuestaNRC takes those two back from the same positions, and IncorporarNRC
 * uses them to find the return. The kModelos table tells both directions which file holds a model,
 * and the Comprobar functions are meant to run before the step they guard.
 */
#include "tax/data/batch/GestionNRC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "accounting/Asientos.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "tax/data/batch/SolicitudesNRC.h"

namespace {

// The reply's error codes in system table 907.
constexpr int kTipoErroresNRC = 3000;

// Where each model is stored, its payment-mode column and whether its key
// carries the declaration type (the VAT file up to 2013 has only year and
// period).
struct TDeclaracionNRC {
  int Modelo;
  int Fichero;
  const char* ColumnaPago;
  bool ConTipo;
};
// The order matters: ModelosSeleccion turns list positions 2 to 6 into entries 0 to 4, so moving
// or inserting an entry changes which model a position selects.
constexpr TDeclaracionNRC kModelos[] = {
    {111, 199, "MODPAG", true}, {115, 162, "MODPAG", true}, {123, 406, "MODPAG", true},
    {130, 198, "PAG", true},    {303, 409, "MODPAG", true},
};

// Null for a model outside the table. LeerDeclaracionesNRC dereferences the result directly
// because its models come from ModelosSeleccion, while IncorporarNRC must test it because its
// model comes from the reply.
const TDeclaracionNRC* DeclaracionModelo(int Modelo) {
  for (const TDeclaracionNRC& m : kModelos)
    if (m.Modelo == Modelo) return &m;
  return nullptr;
}

QVariant Valor(int Fichero, const char* Columna) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(Columna), v);
  return v;
}

// Locates the return of the model in the attached company (its file opened
// first); Socio only for the 130.
bool LocalizarDeclaracion(TEmpresaAdjunta& Empresa, const TDeclaracionNRC& m, int Ano, int Periodo, int Socio) {
  AbrirFicheroEmpresa(Empresa, m.Fichero);
  const int f = Empresa.Fichero(m.Fichero);
  // The keys here and in ClaveDeclaracion must stay the same and in the same order, or a code
  // would be written to another record than the one located.
  if (m.Modelo == 130) return LocalizarRegistro4Claves(f, Ano, Periodo, 1, Socio);
  if (m.Modelo == 303) return LocalizarRegistro2Claves(f, Ano, Periodo);
  return LocalizarRegistro3Claves(f, Ano, Periodo, 1);
}

// The located return is to be paid by debit, has an amount and no code.
bool PideNRC(TEmpresaAdjunta& Empresa, const TDeclaracionNRC& m, double& Importe) {
  // Reads the current record of the model's file, so LocalizarDeclaracion must have just succeeded
  // for the same company and model.
  const int f = Empresa.Fichero(m.Fichero);
  Importe = RedondearImporte(Valor(f, "IMPING").toDouble());
  // The amount is compared in whole cents, so a floating-point residue does not count as something
  // to pay; zero and negative amounts are refused too.
  return Valor(f, m.ColumnaPago).toInt() == 2 && llround(Importe * 100) > 0 &&
         Valor(f, "NRC").toString().trimmed().isEmpty();
}

// For year 2024 and period 2, model 303 gives "2024", "2"; model 111 adds the type "1"; model 130
// of partner 3 gives "2024", "2", "1", "3".
QStringList ClaveDeclaracion(const TDeclaracionNRC& m, int Ano, int Periodo, int Socio) {
  QStringList clave{QString::number(Ano), QString::number(Periodo)};
  if (m.Modelo == 303) return clave;
  clave << QStringLiteral("1");
  if (m.Modelo == 130) clave << QString::number(Socio);
  return clave;
}

}  // namespace

QList<int> ModelosSeleccion(int Modelo) {
  if (Modelo == 1) return {111, 115, 123, 130, 303};
  // Position 5 reads entry 3, model 130. Other positions fall through to an empty list, which the
  // checks below treat as a missing selection.
  if (Modelo >= 2 && Modelo <= 6) return {kModelos[Modelo - 2].Modelo};
  return {};
}

QList<TLineaSolicitudNRC> LeerDeclaracionesNRC(TAplicacion& Aplicacion, int Ano, int Periodo, int Banco, int Modelo,
                                               QList<TOmision>& Omisiones,
                                               const std::function<void(const TEmpresaRegistro&)>& Progreso) {
  QList<TLineaSolicitudNRC> lineas;
  const TPeriodoSelector periodo = PeriodoSelector(Periodo);
  const QList<int> modelos = ModelosSeleccion(Modelo);
  if (!periodo.Valido || modelos.isEmpty()) return lineas;
  const auto proceso = [&](const TEmpresaRegistro& e, TEmpresaAdjunta& adjunta) {
    const TParametrosEmpresaCliente p = LeerParametrosEmpresaCliente(adjunta);
    // Record 1 is not demanded here: a company without it can still contribute its partners' 130
    // returns, which rest on the partners' own accounts.
    if (!EmpresaPresentaFichero(p, periodo, false)) return;
    // Without record 1 the entity is 0, which matches no bank as long as Banco is not 0, as
    // ComprobarDatosLecturaNRC requires.
    const int entidad = p.Registro1 ? EntidadBancariaCliente(p.CCC) : 0;
    // The company's lines join the run only when all its models were read.
    QList<TLineaSolicitudNRC> suyas;
    for (int modelo : modelos) {
      const TDeclaracionNRC& m = *DeclaracionModelo(modelo);
      if (modelo == 130) {
        for (const TSocioCliente& s : LeerSociosEmpresa(adjunta)) {
          double importe = 0;
          // The order of the tests matters: the bank is compared first, which spares a lookup, and
          // PideNRC reads the record that LocalizarDeclaracion has just found.
          if (EntidadBancariaCliente(s.CCC) != Banco || !LocalizarDeclaracion(adjunta, m, Ano, periodo.Periodo, s.Numero) ||
              !PideNRC(adjunta, m, importe))
            continue;
          // Tax id, name, account and letters are the partner's; the tax-office code is the
          // company's.
          suyas.append({e.Codigo, s.Numero, 130, s.NIF, s.Nombre, importe, CuentaBancariaCliente(s.CCC),
                        p.CodigoAdministracion, s.Letras});
        }
        continue;
      }
      double importe = 0;
      if (entidad != Banco || !LocalizarDeclaracion(adjunta, m, Ano, periodo.Periodo, 0) ||
          !PideNRC(adjunta, m, importe))
        continue;
      suyas.append({e.Codigo, 0, modelo, p.CIF, e.Nombre, importe, CuentaBancariaCliente(p.CCC),
                    p.CodigoAdministracion, p.Letras});
    }
    // Reached only when nothing above threw, so a company listed in Omisiones has no lines in the
    // result.
    lineas += suyas;
  };
  // File 12 is asked for on attaching; the files of the models and of the partners are opened when
  // a reader first needs them.
  RecorrerEmpresas(Aplicacion, {12}, proceso, Omisiones, Progreso);
  // Needed because lines are gathered model by model: a company's 303 line is added after its
  // partners' 130 lines, yet its Socio 0 must place it ahead of them.
  std::stable_sort(lineas.begin(), lineas.end(), [](const TLineaSolicitudNRC& x, const TLineaSolicitudNRC& y) {
    if (x.Empresa != y.Empresa) return x.Empresa < y.Empresa;
    if (x.Socio != y.Socio) return x.Socio < y.Socio;
    return x.Modelo < y.Modelo;
  });
  return lineas;
}

namespace {

// The lines in the order of company code and partner, as the file takes them.
QList<TLineaSolicitudNRC> OrdenEmpresaSocio(QList<TLineaSolicitudNRC> Lineas) {
  // Lineas is a copy, so the caller's list keeps its order. The stable sort leaves the models of
  // one company and partner as they came.
  std::stable_sort(Lineas.begin(), Lineas.end(), [](const TLineaSolicitudNRC& x, const TLineaSolicitudNRC& y) {
    return x.Empresa != y.Empresa ? x.Empresa < y.Empresa : x.Socio < y.Socio;
  });
  return Lineas;
}

}  // namespace

bool ComprobarDatosLecturaNRC(int Ano, int Periodo, int Banco, int Modelo) {
  if (Ano != 0 && Banco != 0 && !ModelosSeleccion(Modelo).isEmpty() && PeriodoSelector(Periodo).Valido) return true;
  MensajeAviso(QStringLiteral("Faltan datos para leer declaraciones"));
  return false;
}

QStringList ComprobarCodigosAdministracion(const QList<TLineaSolicitudNRC>& Lineas) {
  // Searches in file order, so the line reported is the first one lacking the code in the request,
  // whatever order the caller's list has.
  for (const TLineaSolicitudNRC& l : OrdenEmpresaSocio(Lineas)) {
    if (l.CodigoAdministracion != 0) continue;
    QString quien = l.Empresa;
    if (l.Socio != 0) quien += QStringLiteral(". ") + QString::number(l.Socio);
    return {QStringLiteral("Falta código de administración en la contabilidad "), quien};
  }
  return {};
}

QString NombreSolicitudNRC(const QString& Nombre, int Socio, const QString& Empresa) {
  const QString socio = Socio == 0 ? QStringLiteral("  ") : QStringLiteral("%1").arg(Socio, 2, 10, QLatin1Char('0'));
  // The widths are fixed at 30 + 2 + 6 = 38 characters. LeerRespuestaNRC finds the partner and the
  // company by these offsets, so a change here must be made there too.
  return NormalizarTexto(Nombre, 14, 30) + socio.right(2) + NormalizarTexto(Empresa, 7, 6);
}

QString NombreFicheroSolicitudNRC(int Modelo, int Banco) {
  // With bank 123, position 2 gives "111_123.Q99" and position 1 gives "NRC_123.Q99".
  const QList<int> modelos = ModelosSeleccion(Modelo);
  const QString prefijo = Modelo == 1 || modelos.isEmpty() ? QStringLiteral("NRC_")
                                                           : QString::number(modelos.first()) + QLatin1Char('_');
  return prefijo + QString::number(Banco) + QStringLiteral(".Q99");
}

bool ComprobarDatosSolicitudNRC(const TDatosSolicitudNRC& Datos) {
  if (Datos.Ano != 0 && PeriodoSelector(Datos.Periodo).Valido && Datos.Banco != 0 &&
      !ModelosSeleccion(Datos.Modelo).isEmpty() && Datos.FechaCargo != 0 && !Datos.NIFPresentador.trimmed().isEmpty())
    return true;
  MensajeAviso(QStringLiteral("Faltan datos para generar fichero"));
  return false;
}

QString GenerarFicheroSolicitudNRC(const TDatosSolicitudNRC& Datos, const QList<TLineaSolicitudNRC>& Lineas) {
  // The period is not checked again here; an invalid position would leave an empty period text in
  // the lines, so ComprobarDatosSolicitudNRC has to pass first.
  const TPeriodoSelector periodo = PeriodoSelector(Datos.Periodo);
  RegistroMaestroNRC m;
  InicializarMaestroNRC(m);
  m.NIFOrdenante = Datos.NIFPresentador;
  m.Entidad = Datos.Banco;
  m.FechaEmision = FechaHoy();
  m.FechaProceso = Datos.FechaCargo;
  m.RutaFichero = Datos.Ruta;
  m.NombreFichero = NombreFicheroSolicitudNRC(Datos.Modelo, Datos.Banco);
  // The folder and file name are set in the master record before it is opened, and a failed
  // opening is reported before any line is recorded.
  AbrirFicheroNRC(m);
  if (m.Fichero.Fallido()) throw ErrorFichero(QStringLiteral("Se ha producido un error en el acceso a la ruta"));
  int n = 0;
  for (const TLineaSolicitudNRC& l : OrdenEmpresaSocio(Lineas)) {
    RegistroDetalleNRC d;
    InicializarDetalleNRC(d);
    // Lines are numbered from 1 in the sorted order, not in that of the caller's list.
    d.Orden = ++n;
    d.Modelo = l.Modelo;
    d.Ejercicio = Datos.Ano;
    d.Periodo = periodo.Texto;
    d.NIF = l.NIF;
    d.Letras = l.Letras;
    d.CodigoAdmin = l.CodigoAdministracion;
    d.Importe = l.Importe;
    d.CCC = l.CCC;
    d.Nombre = NombreSolicitudNRC(l.Nombre, l.Socio, l.Empresa);
    GrabarDetalleNRC(m, d);
  }
  GenerarFicheroNRC(m);
  // QDir adds the separator when Ruta lacks it and does not double one already there.
  return QDir(Datos.Ruta).filePath(m.NombreFichero);
}

QList<TLineaRespuestaNRC> LeerRespuestaNRC(const QByteArray& Contenido) {
  QList<TLineaRespuestaNRC> l;
  int codigo = 0;
  for (QByteArray bruta : Contenido.split('\n')) {
    if (bruta.endsWith('\r')) bruta.chop(1);
    // Latin-1 gives one character per byte, so the layout's positions stay right after an accented
    // letter.
    const QString linea = QString::fromLatin1(bruta);
    // Positions counted from 1, as the reply's layout gives them.
    const auto trozo = [&](int Desde, int Ancho) { return linea.mid(Desde - 1, Ancho); };
    // Other lines are skipped without being counted, so Codigo numbers the "05" lines and not the
    // lines of the file.
    if (TextoAEntero(trozo(1, 2)) != 5) continue;
    TLineaRespuestaNRC r;
    r.Codigo = ++codigo;
    r.Modelo = QString::number(TextoAEntero(trozo(8, 3)));
    r.Ejercicio = static_cast<int>(TextoAEntero(trozo(11, 4)));
    r.Periodo = trozo(15, 2);
    r.NIF = trozo(19, 9);
    r.Nombre = trozo(28, 30);
    // The partner and the company where the request writes them: the last
    // eight places of its 38-character name field (28-65).
    r.Socio = static_cast<int>(TextoAEntero(trozo(58, 2)));
    r.Empresa = trozo(60, 6);
    // The field holds cents: "000000012345" becomes 123.45.
    r.Importe = RedondearImporte(TextoAReal(trozo(75, 12)) / 100.0);
    r.NRC = trozo(141, 22);
    // Passing through a number drops the leading zeros, so "00000" becomes the "0" that
    // IncorporarNRC takes as no error.
    r.Error = QString::number(TextoAEntero(trozo(163, 5)));
    l.append(r);
  }
  return l;
}

bool LeerFicheroRespuestaNRC(const QString& Nombre, QList<TLineaRespuestaNRC>& Lineas) {
  if (Nombre.trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Faltan datos para leer fichero de respuesta N.R.C."));
    return false;
  }
  QFile f(Nombre);
  // A folder, or a file that cannot be opened, gets the same message as a missing one.
  if (!QFileInfo(Nombre).isFile() || !f.open(QIODevice::ReadOnly)) {
    MensajeAviso(QStringLiteral("No se encuentra el fichero indicado"));
    return false;
  }
  Lineas = LeerRespuestaNRC(f.readAll());
  return true;
}

// Reads back the two forms PeriodoSelector writes: a "T" in second place marks a quarter and
// leaves one digit to read, otherwise both characters are the month.
int PeriodoRespuestaNRC(const QString& Periodo) {
  if (Periodo.size() >= 2 && Periodo.at(1) == QLatin1Char('T')) return static_cast<int>(TextoAEntero(Periodo.left(1)));
  return static_cast<int>(TextoAEntero(Periodo.left(2)));
}

QString DescripcionErrorNRC(int Codigo) {
  // Code 0 returns before the table is touched; otherwise the lookup places table 907 on the
  // record whose NOM is read next.
  if (Codigo == 0 || !LocalizarRegistro2Claves(907, kTipoErroresNRC, Codigo)) return QString();
  return LeerTextoCampo(907, "NOM").trimmed();
}

int IncorporarNRC(TAplicacion& Aplicacion, const QList<TLineaRespuestaNRC>& Lineas, QList<TOmision>& NoCargadas) {
  int cargados = 0;
  for (const TLineaRespuestaNRC& l : Lineas) {
    const QString empresa = l.Empresa.trimmed();
    const QString quien = QStringLiteral("Línea ") + QString::number(l.Codigo) + QStringLiteral(". ") + empresa +
                          QStringLiteral(". Modelo ") + l.Modelo + QStringLiteral(": ");
    const auto omitir = [&](const QString& Motivo) { NoCargadas.append({empresa, quien + Motivo}); };
    const QString nrc = l.NRC.trimmed();
    // Tested before the missing code, so that a line rejected by the bank shows the bank's error
    // and not just the lack of a code.
    if (l.Error != QLatin1String("0")) {
      const QString descripcion = DescripcionErrorNRC(static_cast<int>(TextoAEntero(l.Error)));
      omitir(QStringLiteral("código de error ") + l.Error +
             (descripcion.isEmpty() ? QString() : QStringLiteral(" (") + descripcion + QLatin1Char(')')));
      continue;
    }
    if (nrc.isEmpty()) {
      omitir(QStringLiteral("sin N.R.C."));
      continue;
    }
    const TDeclaracionNRC* m = DeclaracionModelo(static_cast<int>(TextoAEntero(l.Modelo)));
    if (!m) {
      omitir(QStringLiteral("modelo desconocido"));
      continue;
    }
    // The code read from the bank's file chooses a database: only a plain
    // company code is ever attached.
    if (!CodigoEmpresaValido(empresa)) {
      omitir(QStringLiteral("código de empresa no válido"));
      continue;
    }
    const int periodo = PeriodoRespuestaNRC(l.Periodo);
    // The partner number counts only for model 130; for the other models it is put to 0 and the
    // company's own tax id is compared.
    const int socio = m->Modelo == 130 ? l.Socio : 0;
    try {
      // Attached anew for each line and released at the end of the try block, so lines of the same
      // company do not depend on one another.
      TEmpresaAdjunta adjunta(Aplicacion, empresa, {12});
      if (!adjunta.Abierta()) {
        omitir(TextoContabilidadNoLeida(empresa));
        continue;
      }
      QString nif = LeerParametrosEmpresaCliente(adjunta).CIF;
      if (socio != 0) {
        // Cleared so that a partner number not found among the company's partners ends in a
        // refusal instead of being compared with the company's tax id.
        nif.clear();
        for (const TSocioCliente& s : LeerSociosEmpresa(adjunta))
          if (s.Numero == socio) nif = s.NIF;
      }
      // An empty stored tax id is refused outright; otherwise it would match a reply line whose
      // own tax id is blank.
      if (nif.isEmpty() || nif.compare(l.NIF.trimmed(), Qt::CaseInsensitive) != 0) {
        omitir(QStringLiteral("el N.I.F. no es el de la declaración"));
        continue;
      }
      // Also opens the model's file, which the write below relies on, and makes sure that the code
      // goes into an existing return.
      if (!LocalizarDeclaracion(adjunta, *m, l.Ejercicio, periodo, socio)) {
        omitir(QStringLiteral("no existe la declaración"));
        continue;
      }
      TValoresAsiento().Texto("NRC", nrc).Grabar(adjunta.Fichero(m->Fichero), ClaveDeclaracion(*m, l.Ejercicio, periodo, socio));
      // Counted after the write, so a line whose write throws goes to NoCargadas and not into the
      // total.
      ++cargados;
    } catch (const ErrorPrograma& error) {
      omitir(error.Mensaje());
    }
  }
  return cargados;
}

QString TextoNRCIncorporados(int Cuantos) { return QStringLiteral("N.R.C. incorporados: ") + QString::number(Cuantos); }
