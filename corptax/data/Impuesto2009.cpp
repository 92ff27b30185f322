#include "corptax/data/Impuesto2009.h"

#include <QSet>
#include <QString>

#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasCuentas200.h"
#include "corptax/data/DatosAnexos200.h"
#include "corptax/data/Deducciones2010.h"
#include "corptax/data/DobleImposicion200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "corptax/data/Traspasos2010.h"

// The statements and corrections of the 2009 return: the lines of the
// annual accounts of the 2007 chart (Real Decreto 1514/2007 and 1515/2007)
// in the boxes of pages 3 to 13 of the Modelo 200 form for the periods of
// 2009 (Orden EHA/1721/2010): the 2010 rows, but the profit and loss
// boxes end at 329, which takes the result (line 21) in both models, and
// the fiftieth increase and decrease have boxes of their own.

TTablasCuentas200 TablasCuentas2009() {
  TTablasCuentas200 t = TablasCuentas2010();
  for (QMap<int, int>& pyg : t.PyG) {
    for (auto i = pyg.begin(); i != pyg.end();) i = i.key() > 326 ? pyg.erase(i) : std::next(i);
    pyg.insert(329, 21);
  }
  return t;
}

TTablaAjustes200 Ajustes2009() {
  TTablaAjustes200 t = Ajustes2010();
  t.Aumentos << TAjusteAnexo200{50, "B1401"};
  t.Disminuciones << TAjusteAnexo200{50, "B1402"};
  t.FueraAumentos.removeAll(50);
  t.FueraDisminuciones.removeAll(50);
  return t;
}

const QList<TPasoLectura200>& PasosLectura2009() {
  static const QList<TPasoLectura200> pasos = [] {
    static const QSet<QString> fuera = {
        QStringLiteral("LeerDobleImposicionInternaPendiente"), QStringLiteral("LeerDobleImposicionInternacionalPendiente"),
        QStringLiteral("CalcularDobleImposicionInterna"),      QStringLiteral("CalcularDobleImposicionInternacional"),
        QStringLiteral("CalcularDobleImposicionCooperativas"), QStringLiteral("LeerDeduccion42LISPendiente"),
        QStringLiteral("CalcularDeduccion42LIS")};
    QList<TPasoLectura200> l;
    for (TPasoLectura200 p : PasosLectura2010()) {
      const QString nombre = QString::fromLatin1(p.Nombre);
      if (fuera.contains(nombre)) continue;
      if (nombre == QLatin1String("LeerCuotasNegativasPendientes")) p.Funcion = LeerCuotasNegativasPendientes2009;
      l << p;
    }
    return l;
  }();
  return pasos;
}

const QList<TManejador2010>& ManejadoresEntrada2009() {
  static const QList<TManejador2010> m = [] {
    const QList<TPasoLectura200> cola = {{"CalcularCuotaLiquida", CalcularCasilla0582},
                                         {"CalcularCuotaLiquidaPositiva", CalcularCasilla0592},
                                         {"CalcularCuotaEjercicio", CalcularCasilla0599},
                                         {"CalcularCuotaDiferencial", CalcularCasilla0611},
                                         {"CalcularResultadoDeclaracion", CalcularResultadoLiquidacion}};
    const QList<TPasoLectura200> desdePositiva = cola.mid(1);
    const QList<TPasoLectura200> cuota = {{"CalcularTipoGravamen", CalcularTipoGravamen},
                                          {"CalcularCuotaCooperativa", CalcularCuotaIntegraPrevia},
                                          {"CalcularCuotaIntegra", CalcularCuotaIntegra}};
    const QList<TPasoLectura200> bases = {
        {"CalcularBasesNegativas", [](TContextoImpuesto200& c) { CompensarBasesNegativas(c, 1); }},
        {"CalcularCasilla552", [](TContextoImpuesto200& c) { CalcularBaseImponible(c.Casillas, c.Estado); }}};
    const QList<TPasoLectura200> internacional = {
        {"CalcularDobleImposicionInternacional", CalcularDobleImposicionInternacional},
        {"CalcularDobleImposicionInternacionalAnexo", CalcularDobleImposicionInternacionalAnexo}};
    const QList<TPasoLectura200> interna = {{"CalcularDobleImposicionInterna", CalcularDobleImposicionInterna},
                                            {"CalcularDobleImposicionInternaAnexo", CalcularDobleImposicionInternaAnexo}};
    const TPasoLectura200 reinversion{"CalcularDeduccion42LIS", CalcularDeduccion42LIS2010};
    const TPasoLectura200 actividades{"CalcularDeduccionesActividades", CalcularDeduccionesActividades2010};
    const TPasoLectura200 donativos{"CalcularDeduccionesDonativos", CalcularDeduccionesDonativos2010};
    return QList<TManejador2010>{
        {"SalidaBasesNegativas", bases + cuota + cola},
        {"C0559SalidaconCambio", cuota + cola},
        {"SalidaCooperativas",
         QList<TPasoLectura200>{{"CalcularCuotasNegativas", CompensarCuotasNegativas},
                                {"CalcularCuotaIntegra", CalcularCuotaIntegra}} + cola},
        {"SalidaDobleImposicionInterna", interna + internacional + cola},
        {"Salida14_1", interna + internacional + cola},
        {"SalidaDobleImposicionInternacional", internacional + cola},
        {"Salida14_2", desdePositiva},
        {"Salida42LIS", QList<TPasoLectura200>{reinversion, actividades, donativos} + desdePositiva},
        {"SalidaDeduccionActividades", QList<TPasoLectura200>{actividades, donativos} + desdePositiva},
        {"SalidaDeduccionesDonativos", QList<TPasoLectura200>{donativos} + desdePositiva},
        {"C0619SalidaconCambio", cola.mid(4)}};
  }();
  return m;
}

bool EjecutarEntrada2009(TContextoImpuesto200& c, const QString& Manejador) {
  return EjecutarManejadorLista200(c, ManejadoresEntrada2009(), Manejador);
}
