<html><head><title>Icing Levels</title></head><body style="margin:0"><div style="width:4000px;height:4000px">Icing Levels: a test page of the browser pane, not for flight.</div></body></html>
