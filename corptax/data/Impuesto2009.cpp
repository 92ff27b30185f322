#include "corptax/data/Impuesto2009.h"

#include <QSet>
#include <QString>

#include "corptax/data/CasillasCuentas200.h"
#include "corptax/data/DatosAnexos200.h"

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
    for (const TPasoLectura200& p : PasosLectura2010())
      if (!fuera.contains(QString::fromLatin1(p.Nombre))) l << p;
    return l;
  }();
  return pasos;
}
