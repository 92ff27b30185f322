#include "accounting/ImportacionSubcuentas.h"

#include <QHash>
#include <QSet>

#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/TraspasoAsientos.h"
#include "accounting/VentanaProceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"

const char* const kTextoImportacionSubcuentas = "Traspasando Subcuentas entre Base de Datos";

namespace {

const QString kCOD = QStringLiteral("COD");


// One level above the subaccounts: its file and how many leading digits
// of a code make its key.
struct TNivel {
  int Fichero;
  int Digitos;
};

QList<TNivel> Niveles(const TFicherosPlanImportacion& f, int DigitosAuxiliar) {
  QList<TNivel> n{{f.Grupos, 1}, {f.Subgrupos, 2}, {f.Cuentas, 3}};
  if (DigitosAuxiliar > 0) n.append({f.Auxiliares, DigitosAuxiliar});
  return n;
}

// The deletion of option 2 in one chart: the subaccounts of the range and
// the levels of its leading digits, each bound typed as its column.
void BorrarRango(const TFicherosPlanImportacion& f, int DigitosAuxiliar, const QString& Inicio,
                 const QString& Final) {
  const auto condiciones = [&](int Fichero, int Digitos) {
    TCadenaFiltro c{Mayor(kCOD, ValorColumnaCopia(Fichero, kCOD, QStringLiteral("0")))};
    if (!Inicio.isEmpty())
      c << MayorIgual(kCOD, ValorColumnaCopia(Fichero, kCOD, Digitos > 0 ? Inicio.left(Digitos) : Inicio));
    if (!Final.isEmpty())
      c << MenorIgual(kCOD, ValorColumnaCopia(Fichero, kCOD, Digitos > 0 ? Final.left(Digitos) : Final));
    return c;
  };
  for (const TNivel& n : Niveles(f, DigitosAuxiliar)) VaciarFichero(n.Fichero, condiciones(n.Fichero, n.Digitos));
  VaciarFichero(f.Subcuentas, condiciones(f.Subcuentas, 0));
}

// The codes a destination file holds.
QSet<QString> CodigosDestino(int Fichero) {
  QSet<QString> r;
  for (const QVariantList& f : LeerFilasCopia(Fichero, {kCOD}, TCadenaFiltro(), {})) r.insert(ClaveCopia(f.value(0)));
  return r;
}

// The copy of one chart from the origin.
void CopiarPlan(const TFicherosPlanImportacion& f, const QString& Inicio, const QString& Final, int DigitosOrigen,
                int DigitosPlan, int DigitosAuxiliar, TResultadoSubcuentas& r) {
  const QList<TNivel> niveles = Niveles(f, DigitosAuxiliar);
  // Each level of the origin by code, and what the destination holds.
  QList<QHash<QString, QVariantList>> origenNivel;
  QList<QSet<QString>> destinoNivel;
  QList<TCopiaFichero> copiasNivel;
  for (const TNivel& n : niveles) {
    copiasNivel.append(TCopiaFichero(8000 + n.Fichero, n.Fichero));
    const int cod = copiasNivel.back().ColumnaObligada(kCOD);
    QHash<QString, QVariantList> h;
    for (const QVariantList& fila : copiasNivel.back().Leer(TCadenaFiltro(), {kCOD})) h.insert(ClaveCopia(fila.at(cod)), fila);
    origenNivel.append(h);
    destinoNivel.append(CodigosDestino(n.Fichero));
  }
  const TCopiaFichero copia(8000 + f.Subcuentas, f.Subcuentas);
  const int cod = copia.ColumnaObligada(kCOD);
  QSet<QString> destino = CodigosDestino(f.Subcuentas);
  // An empty lower bound lets every code through.
  TCadenaFiltro rango;
  if (!Inicio.isEmpty()) rango << MayorIgual(kCOD, Inicio);
  if (!Final.isEmpty()) rango << MenorIgual(kCOD, Final);
  for (QVariantList fila : copia.Leer(rango, {kCOD})) {
    const QString origen = ClaveCopia(fila.at(cod));
    AvanzarCopia(QStringLiteral("Traspasando Subcuenta: ") + origen);
    const QString x = SubcuentaEnDigitos(origen, DigitosOrigen, DigitosPlan);
    if (x.isEmpty()) {
      r.NoCaben << origen;
      continue;
    }
    if (destino.contains(x)) continue;
    TransaccionAsiento guarda(TFicheroTransaccion{f.Subcuentas});
    fila[cod] = x;
    copia.Insertar(fila);
    QList<std::pair<int, QString>> nuevos;
    for (int i = 0; i < niveles.size(); ++i) {
      const QString clave = origen.left(niveles[i].Digitos);
      if (destinoNivel[i].contains(clave) || !origenNivel[i].contains(clave)) continue;
      copiasNivel[i].Insertar(origenNivel[i].value(clave));
      nuevos.append({i, clave});
    }
    guarda.Confirmar();
    destino.insert(x);
    for (const auto& [i, clave] : nuevos) destinoNivel[i].insert(clave);
    ++r.Copiadas;
  }
}

}  // namespace

QList<int> FicherosOrigenSubcuentas() { return {1, 2, 3, 5, 12, 39, 411, 412, 413, 415, 449}; }

TFicherosPlanImportacion FicherosPlanImportacion(int Plan) {
  if (Plan == 2) return {1, 2, 3, 39, 5};
  return {411, 412, 413, 449, 415};
}

TResultadoSubcuentas ImportarSubcuentas(const TEmpresaOrigen& Origen, const TPeticionSubcuentas& p, int DigitosPlan,
                                        int DigitosAuxiliar) {
  TResultadoSubcuentas r;
  if (!DatosCompletosProceso({!Origen.Codigo().isEmpty()})) return r;
  if (!ComprobarOrigenDistinto(Origen.Codigo()) || !Origen.ComprobarAbierta()) return r;
  if (p.Opcion == 2 && !ConfirmarBorradoProceso(QStringLiteral("Confirme que desea eliminar las subcuentas"),
                                                QStringLiteral("de la Base de Datos actual")))
    return r;
  // The bounds in the origin's digits, for the copy, and in the open
  // company's, for the deletion.
  const QString inicioOrigen = CompletarSubcuenta(p.SubcuentaInicial.trimmed(), Origen.DigitosOrigen()).trimmed();
  const QString finalOrigen = CompletarSubcuenta(p.SubcuentaFinal.trimmed(), Origen.DigitosOrigen()).trimmed();
  const QString inicio = CompletarSubcuenta(inicioOrigen, DigitosPlan).trimmed();
  const QString final_ = CompletarSubcuenta(finalOrigen, DigitosPlan).trimmed();
  QList<int> planes;
  if (p.Plan == 2 || p.Plan == 3) planes << 2;
  if (p.Plan == 1 || p.Plan == 3) planes << 1;
  EjecutarCopia(r, [&] {
    const TVentanaProceso ventana(QString::fromUtf8(kTextoImportacionSubcuentas), true);
    if (p.Opcion == 2) {
      TransaccionAsiento guarda(TFicheroTransaccion{FicherosPlanImportacion(planes.value(0)).Subcuentas});
      for (int plan : planes) BorrarRango(FicherosPlanImportacion(plan), DigitosAuxiliar, inicio, final_);
      guarda.Confirmar();
    }
    for (int plan : planes)
      CopiarPlan(FicherosPlanImportacion(plan), inicioOrigen, finalOrigen, Origen.DigitosOrigen(), DigitosPlan,
                 DigitosAuxiliar, r);
  });
  if (!r.TextoError.isEmpty()) MensajeAviso(r.TextoError);
  if (!r.NoCaben.isEmpty())
    MensajeAviso(QStringLiteral("Subcuentas no traspasadas: no caben en los dígitos del plan de cuentas"),
                 r.NoCaben.join(QStringLiteral(", ")));
  return r;
}
