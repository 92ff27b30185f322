/*
 * Produces the Modelo 340 file for one company, year and period, then offers to open the tax
 * agency's web page. GenerarFichero340 fills one master record, opens the file through the writer
 * it is given, and turns each line of the four books into a detail record. The writer calls follow
 * a set order: initialise and open the master, record the details, then generate. The master
 * record passes through all of these steps, and its path, file name and error list are read again
 * at the end.
 */
#include "tax/data/vat/Fichero340.h"

#include <QDir>
#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/win/Rutas.h"
#include "tax/data/vat/Modelo340.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kCabecera340 = 420;

}  // namespace

// Year 2013, period 3 and company "7" give 340_2013_03_7.340. Empresa is substituted last, so a
// percent sign in it is not taken for a place marker.
QString NombreFichero340(int Ano, int Periodo, const QString& Empresa) {
  return QStringLiteral("340_%1_%2_%3.340").arg(Ano).arg(Periodo, 2, 10, QLatin1Char('0')).arg(Empresa);
}

void PrepararMaestro340(RegistroMaestro340& m, const TPeticionFichero340& p, const TParametrosActual& Parametros,
                        const QString& DecAnterior, const QString& Codigo303) {
  m.Ejercicio = p.Ano;
  m.Periodo = p.Periodo;
  m.RutaFichero = Parametros.RutaFicherosAEAT;
  m.NombreFichero = NombreFichero340(p.Ano, p.Periodo, p.Empresa);
  m.NIFEntidad = Parametros.CIF;
  m.NombreEntidad = Parametros.Nombre;
  ContactoYTipoInformativa(m, Parametros, p.TipoDeclaracion);
  m.DecAnterior = DecAnterior;
  m.Codigo303 = Codigo303;
}

void PrepararDetalle340(RegistroDetalle340& d, TLibro340 Libro, const TLinea340& l) {
  // Libro is the index, so this order must match the values of TLibro340.
  static constexpr TiposdeRegistro340 kTipo[4] = {t3Emitidas, t3Recibidas, t3Intra, t3Bienes};
  d.TipodeRegistro340 = kTipo[Libro];
  d.NumeroOrden = l.Numero;
  // The NIF fills just one of two fields. In the issued and received books, key 0 or 1 selects
  // NIFDeclarado and key 2 NIFDeclaradoExtran; lbBienes always takes the first, lbIntra the
  // second.
  const bool espanol =
      Libro == lbBienes || ((Libro == lbEmitidas || Libro == lbRecibidas) && l.ClaveIdentificacion < 2);
  (espanol ? d.NIFDeclarado : d.NIFDeclaradoExtran) = l.NIF;
  d.NIFRepresentante = l.Representante;
  d.Nombre = l.Nombre;
  d.Pais = l.Pais;
  if (Libro != lbBienes) d.ClaveIdentificacion = l.ClaveIdentificacion;
  d.ClaveOperacion = l.Clave;
  d.FechaExpedicion = l.FechaExpedicion;
  d.FechaOperacion = l.FechaOperacion;
  d.BaseImponible = l.Base;
  d.TipoIVA = l.TipoIVA;
  d.Cuota = l.Cuota;
  d.TotalFactura = l.Total;
  d.NumeroFactura = l.NumeroFactura;
  if (Libro == lbEmitidas || Libro == lbRecibidas) {
    d.FacturasAcumuladas = l.FacturasAcumuladas;
    d.PrimeraFactura = l.PrimeraFactura;
    d.UltimaFactura = l.UltimaFactura;
    d.FechaCriterioCaja = l.FechaPago;
    d.ImporteCriterioCaja = l.ImportePago;
    d.MedioCriterioCaja = l.MedioPago;
    d.NombreCriterioCaja = l.DescripcionPago;
  }
  if (Libro == lbEmitidas) {
    d.TipoRecargo = l.TipoRecargo;
    d.CuotaRecargo = l.CuotaRecargo;
    d.Situacion = l.Situacion;
    d.Catastral = l.Catastral;
    d.Metalico = l.Metalico;
    d.AnoMetalico = l.AnoMetalico;
    d.SujetasIVA = l.SujetasIVA;
  }
  if (Libro == lbIntra) {
    d.Declarado = l.TipoFactura;
    d.Plazo = l.Plazo;
    d.DescripcionBienes = l.DescripcionBienes;
    d.Domicilio = l.Domicilio;
    d.Poblacion = l.Poblacion;
    d.Postal = l.Postal;
    d.OtrasFacturas = l.OtrasFacturas;
  }
  if (Libro == lbBienes) {
    // The cast drops any decimals instead of rounding.
    d.Prorrata = static_cast<int>(l.Prorrata);
    d.FechaUtilizacion = l.FechaInicio;
    d.IdentifEntrega = l.IdentificacionEntrega;
    d.DescripcionBienes = l.IdentificacionBien;
  }
}

bool GenerarFichero340(const TPeticionFichero340& p, TEscritorModelo340& e) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  RegistroMaestro340 m;
  {
    TVentanaProceso proceso(QStringLiteral("Generando modelo 340"), false);
    QString anterior, codigo303;
    // With no stored header both texts stay empty and generation goes on.
    if (LocalizarRegistro3Claves(kCabecera340, p.Ano, p.TipoDeclaracion, p.Periodo)) {
      anterior = LeerTextoCampo(kCabecera340, "DECANT").trimmed();
      codigo303 = LeerTextoCampo(kCabecera340, "COD303").trimmed();
    }
    e.InicializarMaestro340(m);
    PrepararMaestro340(m, p, ParametrosActual(), anterior, codigo303);
    if (!e.AbrirFichero340(m)) return false;
    const TLibros340 libros = LeerLibros340(p.Ano, p.TipoDeclaracion, p.Periodo);
    for (int b = 0; b < 4; ++b)
      for (const TLinea340& l : libros.Libro[b]) {
        // A fresh record per line keeps the fields that only one book fills from leaking into the
        // next line.
        RegistroDetalle340 d;
        e.InicializarDetalle340(d);
        PrepararDetalle340(d, static_cast<TLibro340>(b), l);
        e.GrabarDetalle340(m, d);
      }
  }
  // Runs once the progress window's scope has closed; on failure only the first error is shown.
  if (!e.GenerarModelo340(m)) {
    if (!m.Errores.isEmpty()) MensajeAviso(m.Errores.first());
    return false;
  }
  const QString fichero = QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  if (Confirmar(QStringLiteral("Fichero generado: ") + m.RutaFichero + m.NombreFichero,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true))
    AbrirDireccionEscritorio(ObtenerUrlAEAT(p.Ano, 340, fichero, false));
  // The file already exists, so declining the web page still counts as success.
  return true;
}
