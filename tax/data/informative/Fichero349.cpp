/*
 * Builds the 349 file from the stored operator lines and delivers it. EntregarFichero349 checks
 * the folder, fills the master from request and parameters, and has GenerarFichero349 turn each
 * row into a detail and run the writer. The outcome comes back in the master: rejects end the
 * filing, a false Listado leaves the decision on the file to the user, and otherwise the agency's
 * page is offered.
 */
#include "tax/data/informative/Fichero349.h"

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "platform/win/Rutas.h"
#include "tax/data/informative/CalculoModelo349.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/informative/Modelo349.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kLineas349 = 433;

}  // namespace

void PrepararMaestro349(RegistroMaestro349& m, const TPeticionFichero349& p, const TParametrosActual& par) {
  // Resets the master, so it must precede every assignment below.
  InicializarMaestro349(m);
  m.RutaFichero = par.RutaFicherosAEAT;
  m.NombreFichero = NombreFichero349(p.Ejercicio, p.Periodo, p.Empresa);
  m.Ejercicio = p.Ejercicio;
  m.Periodo = TextoPeriodo349(p.Periodo);
  m.NIFDeclarante = par.CIF;
  m.Nombre = par.Nombre;
  ContactoYTipoInformativa(m, par, p.TipoDeclaracion);
  m.Anterior = p.Anterior;
  m.CambioPeriodo = p.CambioPeriodo;
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
}

RegistroDetalle349 DetalleLinea349(const TLineaOperador349& l) {
  RegistroDetalle349 d;
  InicializarDetalle349(d);
  d.Linea = l.Linea;
  d.OpPais = l.Pais;
  // The writer strips the country's prefix from the number (once).
  d.OpNif = l.NIF;
  d.OpNombre = l.Nombre;
  d.OpClave = LetraClave349(l.Clave);
  d.OpBI = l.BaseImponible;
  // Only a rectification fills the declared year, period and base; other lines keep the values
  // InicializarDetalle349 gave them.
  if (l.Rectificacion) {
    d.Rectificativa = true;
    d.RecEje = l.EjercicioDeclarado;
    d.RecPer = TextoPeriodo349(l.PeriodoDeclarado);
    d.RecBI = l.BaseDeclarada;
  }
  return d;
}

void GenerarFichero349(RegistroMaestro349& m, const TPeticionFichero349& p) {
  AbrirFichero349(m);
  const TCadenaFiltro filtro{Igual(QStringLiteral("ANO"), p.Ejercicio), Igual(QStringLiteral("TIPDEC"), p.TipoDeclaracion),
                             Igual(QStringLiteral("PER"), p.Periodo)};
  // With year, type and period fixed by the filter, the sort comes down to LIN.
  for (const TFilaDatos& f : LeerFilasFichero(kLineas349, QStringLiteral("ANO,TIPDEC,PER,LIN"), 0, filtro))
    GrabarDetalle349(m, DetalleLinea349(LineaOperador349DeFila(columnas_consulta::TColumnasDeMapa{f})));
  GenerarModelo349(m);
}

bool EntregarFichero349(const TPeticionFichero349& p, TInforme& Listado) {
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  RegistroMaestro349 m;
  PrepararMaestro349(m, p, ParametrosActual());
  {
    // The inner block closes the progress window before any list or question is shown.
    TVentanaProceso proceso(QStringLiteral("Generando modelo 349"), false);
    GenerarFichero349(m, p);
  }
  QStringList errores;
  // The master's errors count from 1.
  for (int i = 1; i <= m.NumeroErrores; ++i) errores << m.Errores[i];
  if (m.NumeroRechazos > 0) {
    // A value too wide for its field: no file was written.
    ListarErroresGeneracion(Listado, QStringLiteral("349"), errores);
    return false;
  }
  const QString fichero = QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  // Reached without rejects, so there may be a file to decide about; the user's choice becomes the
  // result.
  if (!m.Listado) return ConservarFicheroConErrores(Listado, QStringLiteral("349"), errores, fichero);
  if (Confirmar(QStringLiteral("Fichero generado: ") + m.RutaFichero + m.NombreFichero,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    // The agency has no page of its own for this model: its home page.
    const QString inicio = ObtenerUrlAEAT(p.Ejercicio, 349, QString(), false);
    // An empty address opens nothing, and the filing still counts as done.
    if (!inicio.isEmpty()) AbrirDireccionEscritorio(inicio);
  }
  return true;
}
